/*
 * Checks resource lookup by path, loads spread over frames, and the file helpers. The resource
 * tests share an engine fixture built with a fixed set of named files, and an async load finishes
 * as the test steps frames, so its result is read after stepping. The file helper test uses no
 * engine and writes real files in a temporary folder.
 */
#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Resources.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // Ball exists as .json and .png so that its bare name is ambiguous. Big.bin holds 3 << 20 =
    // 3,145,728 bytes, enough to need three frames at 1 MiB each.
    ResourcesTest()
        : engine_(test::TestEngine::ResourceFiles{{"Tables/0cc175b9c0f1b6a831c399e269772661", "T"},
                                                  {"Sounds/miss.ogg", "OGG"},
                                                  {"Game/Ball.json", "{}"},
                                                  {"Game/Ball.png", "PNG"},
                                                  {"Big.bin", std::string(3 << 20, 'x')}}) {}
    Resources& resources() { return engine_->resources(); }
    test::TestEngine engine_;
};

TEST_F(ResourcesTest, FindsByPathWithOrWithoutExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    const std::vector<Case> cases = {
        {"Tables/0cc175b9c0f1b6a831c399e269772661", "T"},
        {"Sounds/miss", "OGG"},
        {"Sounds/miss.ogg", "OGG"},
        {"Game/Ball.png", "PNG"},
        {"Game/Ball", std::nullopt},  // two files share the name: ambiguous
        {"Sounds/hit", std::nullopt},
        {"../Resources/Sounds/miss.ogg", std::nullopt},
        {"/etc/passwd", std::nullopt},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an earlier case's message from satisfying this one.
        test::LogCapture log;
        EXPECT_EQ(resources().LoadText(c.path), c.text) << c.path;
        if (!c.text) {
            EXPECT_TRUE(log.Contains(std::string("resource not found: ") + c.path));
        }
    }
    EXPECT_NE(resources().LoadJson("Game/Ball"), nullptr);  // templates take the .json file
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnLaterFramesWithProgress) {
    auto big = resources().LoadAsync("Big.bin");
    auto missing = resources().LoadAsync("Nope");
    EXPECT_FALSE(big->isDone());
    EXPECT_FALSE(missing->isDone());
    std::vector<float> progress;
    while (!big->isDone()) {
        engine_.Frames(1);
        progress.push_back(big->progress());
    }
    ASSERT_EQ(progress.size(), 3u);  // 1 MiB per frame
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    ASSERT_TRUE(big->bytes());
    EXPECT_EQ(big->bytes()->size(), std::size_t(3 << 20));
    // A failed load still ends as done; its null bytes tell it from a success.
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->bytes());
}

TEST(FilesTest, SafeRelativePathsAndAtomicWrites) {
    for (const char* ok : {"Cache/Songs/a.mp3", "a", "x/./y"})
        EXPECT_TRUE(Files::IsSafeRelative(ok)) << ok;
    // Even "a/..", which leads back to its own root, is refused.
    for (const char* bad : {"", "/abs", "../up", "a/../../b", "a/.."})
        EXPECT_FALSE(Files::IsSafeRelative(bad)) << bad;

    test::TempDir dir;
    const auto file = dir / "deep/folder/data.bin";
    const std::string first = "first";
    // The test does not create deep/folder, so the first write has to; the second write replaces
    // an existing file.
    ASSERT_TRUE(Files::WriteAtomic(file, Crypto::View(first)));
    ASSERT_TRUE(Files::WriteAtomic(file, Crypto::View("second")));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".writing"));
    EXPECT_FALSE(Files::ReadBytes(dir / "absent"));
}

}  // namespace
}  // namespace cadence
