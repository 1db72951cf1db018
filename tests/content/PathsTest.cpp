/*
 * Tests the small helpers for addresses, file names, number and colour text, and file operations.
 * The pure functions run through tables of input and expected result. The file tests work inside
 * the data folder of a temporary engine, and their steps build on one another, so a file written
 * early is renamed, loaded, copied and counted later.
 */
#include <gtest/gtest.h>

#include "content/DownLoadManager.h"
#include "content/FileUtility.h"
#include "content/GameUtility.h"
#include "content/PathTools.h"
#include "platform/Files.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(PathsTest, RemoteUrlMakesDoubledSlashesSingle) {
    // RemoteUrl is static and shared with other tests, so it is saved and put back. EXPECT_EQ does
    // not leave the test on failure, so the restoring line is still reached.
    const std::string saved = DownLoadManager::RemoteUrl;
    DownLoadManager::RemoteUrl = "http://host/marivel/{0}";
    EXPECT_EQ(DownLoadManager::RemoteUrlOf("resources//Songs/x.mp3"),
              "http://host/marivel/resources/Songs/x.mp3");
    DownLoadManager::RemoteUrl = saved;
}

TEST(PathsTest, NamesExtensionsAndSuffixes) {
    struct Case {
        std::string got, want;
    };
    // Only the last extension counts, and a leading dot does not start one. AddExtension replaces
    // an existing extension. GetFileExtension keeps the dot and lowers the case, while GetSuffix
    // drops both the dot and the query. GetBase64Name gives the lowercase MD5 in hex, not Base64.
    const std::vector<Case> cases = {
        {GameUtility::RemoveExtension(".hidden"), ".hidden"},
        {GameUtility::RemoveExtension("a/b.tar.gz"), "a/b.tar"},
        {GameUtility::AddExtension("a/b.txt", "json"), "a/b.json"},
        {GameUtility::GetFileExtension("a/B.MP3"), ".mp3"},
        {GameUtility::FormatToSysFilePath("a/b/c"), "a\\b\\c"},
        {GameUtility::CommaSeperated(1234567), "1,234,567"},
        {GameUtility::CommaSeperated(-1000), "-1,000"},
        {GameUtility::CommaSeperated(999), "999"},
        {GameUtility::GetBase64Name("a"), "0cc175b9c0f1b6a831c399e269772661"},
        {PathTools::GetSuffix("http://h/x/song.mp3?v=2"), "mp3"},
        {PathTools::GetSuffix("http://h/x/file.bin"), "bin"},
        {PathTools::GetFileName("http://h/x/song.mp3"), "song"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(PathsTest, HexColours) {
    struct Case {
        const char* hex;
        glm::vec4 want;
    };
    // The '#' is optional. Three or four digits are doubled, so 8 becomes 0x88, or 136 / 255.
    // Seven digits fall back to the first three in the same way: "#1234567" gives 0x11, 0x22, 0x33
    // and full alpha. Text that fits no form gives four zeros, alpha included.
    const std::vector<Case> cases = {
        {"#F80", {1.0f, 0x88 / 255.0f, 0.0f, 1.0f}},
        {"F808", {1.0f, 0x88 / 255.0f, 0.0f, 0x88 / 255.0f}},
        {"#102030", {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1.0f}},
        {"#10203040", {0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f}},
        {"#1234567", {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 1.0f}},
        {"zz", {0, 0, 0, 0}},
        {"#12", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec4 got = GameUtility::HexToColor(c.hex);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], c.want[i], 1e-6) << c.hex << " channel " << i;
    }
}

TEST(PathsTest, SafeFileOperations) {
    test::TestEngine engine;
    const std::filesystem::path dir = engine.dataDir();
    const std::string source = (dir / "a" / "src").string();
    const std::string dest = (dir / "b" / "dest").string();
    EXPECT_TRUE(FileUtility::SafeRenameFile(source, dest));  // no source: nothing happens
    EXPECT_FALSE(std::filesystem::exists(dest));
    EXPECT_FALSE(FileUtility::SafeRenameFile("", dest));
    // Neither "a" nor "b" exists yet, so writing must create the parent folders.
    ASSERT_TRUE(FileUtility::SafeWriteAllText(source, "new"));
    ASSERT_TRUE(FileUtility::SafeWriteAllText(dest, "old"));
    // The target is made read-only, and the rename must replace it all the same.
    std::filesystem::permissions(dest, std::filesystem::perms::owner_read);
    EXPECT_TRUE(FileUtility::SafeRenameFile(source, dest));
    EXPECT_EQ(Files::ReadText(dest), "new");
    EXPECT_FALSE(std::filesystem::exists(source));
    // The path is relative to the engine's data folder, so this names the same file as `dest`.
    EXPECT_EQ(FileUtility::LoadFile("b/dest", false), Files::ReadBytes(dest));
    EXPECT_EQ(FileUtility::LoadFile("", false), std::nullopt);
    EXPECT_EQ(FileUtility::LoadFile("b/none", false), std::nullopt);
    EXPECT_FALSE(FileUtility::SafeWriteAllText("", "x"));

    ASSERT_TRUE(GameUtility::SafeCopyFile(dest, (dir / "c" / "copy").string(), "key"));
    EXPECT_NE(Files::ReadText(dir / "c" / "copy"), "new");  // encrypted
    // A missing source makes a copy fail, whereas SafeRenameFile above counts it as success.
    EXPECT_FALSE(GameUtility::SafeCopyFile((dir / "none").string(), dest));
    FileUtility::SafeWriteAllText((dir / "c" / "d" / "e.txt").string(), "e");
    // The two files are c/copy and c/d/e.txt, so subfolders are searched too.
    EXPECT_EQ(GameUtility::GetAllFilesInFolder((dir / "c").string()).size(), 2u);
    EXPECT_EQ(GameUtility::GetSpecifyFilesInFolder((dir / "c").string(),
                                                   std::vector<std::string>{".txt"}, true)
                  .size(),
              1u);
    FileUtility::DeleteDirectory((dir / "c").string());
    EXPECT_FALSE(std::filesystem::exists(dir / "c"));
}

TEST(PathsTest, ExportHashesNamesAndSkipsEditorFiles) {
    test::TestEngine engine;
    const std::filesystem::path source = engine.dataDir() / "src";
    // Each file holds its own name. "Song" selects Song.bytes without naming the extension,
    // Skip.txt matches no entry, and Cover.png.meta is left out although its name contains
    // "Cover.png".
    for (const char* name : {"Song.bytes", "Info.txt", "Cover.png", "Cover.png.meta", "Skip.txt"})
        FileUtility::SafeWriteAllText((source / name).string(), name);
    const std::filesystem::path target = engine.dataDir() / "out";
    GameUtility::SafeCopyPath(source.string(), target.string(),
                              std::vector<std::string>{"Song", "Info.txt", "Cover.png"}, "");
    EXPECT_TRUE(std::filesystem::exists(target / GameUtility::GetBase64Name("Song.bytes")));
    EXPECT_TRUE(std::filesystem::exists(target / GameUtility::GetBase64Name("Info.txt")));
    // An image has only its stem hashed and keeps its extension, while the .bytes and .txt files
    // are hashed by their full name.
    EXPECT_TRUE(std::filesystem::exists(target / (GameUtility::GetBase64Name("Cover") + ".png")));
    // Exactly three files, so neither the .meta file nor Skip.txt was copied under some other
    // name.
    EXPECT_EQ(GameUtility::GetAllFilesInFolder(target.string()).size(), 3u);
}

}  // namespace
}  // namespace cadence
