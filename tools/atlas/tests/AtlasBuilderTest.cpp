/*
 * Runs BuildAtlas on generated PNG files in a temporary folder and judges it by what it writes:
 * the pixels of the picture, the index read back, equal bytes for another input order, and no
 * output after an error. The fixture saves six patterned sprites before each of these tests, so a
 * shifted or swapped sprite shows up as a pixel mismatch. Two more tests work in memory, one on
 * colour bleeding and one on parsing a malformed index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "tests/support/TestSupport.h"
#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/Image.h"
#include "tools/atlas/tests/FileBytes.h"

namespace cadence::atlas {
namespace {

// A picture whose every pixel tells which sprite and which position it came from.
Image Pattern(int id, int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = std::uint8_t(id * 37);
            // Multiplying by an odd number keeps columns below 256 distinct even after the byte
            // wraps: column 52 gives 260, stored as 4, and no other column shares that.
            p[1] = std::uint8_t(x * 5);
            p[2] = std::uint8_t(y * 3);
            // Stays between 128 and 255, so no pixel of a pattern is fully transparent.
            p[3] = std::uint8_t(255 - (x + y) % 128);
        }
    }
    return image;
}

class AtlasBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Size sizes[] = {{40, 30}, {17, 64}, {64, 17}, {1, 1}, {33, 33}, {90, 12}};
        for (int i = 0; i < int(std::size(sizes)); ++i) {
            const auto file = dir_ / ("sprite_" + std::to_string(i) + ".png");
            Pattern(i, sizes[i].w, sizes[i].h).Save(file);
            // Kept in step with the number in the file name, so a test can look up inputs_[i] as
            // "sprite_i".
            inputs_.push_back(file);
        }
    }

    test::TempDir dir_;
    std::vector<std::filesystem::path> inputs_;
};

TEST_F(AtlasBuilderTest, CopiesEverySpriteAndExtrudesItsEdges) {
    const AtlasIndex index = BuildAtlas("Test", inputs_, dir_ / "out", {});
    // Loaded from disk, so encoding and decoding are covered along with the packing.
    const Image atlas = Image::Load(dir_ / "out" / "Test.png");
    ASSERT_EQ(atlas.width(), index.width);
    ASSERT_EQ(atlas.height(), index.height);
    ASSERT_EQ(index.sprites.size(), inputs_.size());
    for (int i = 0; i < int(inputs_.size()); ++i) {
        const Rect r = index.sprites.at("sprite_" + std::to_string(i));
        const Image source = Image::Load(inputs_[i]);
        ASSERT_EQ(r.w, source.width());
        ASSERT_EQ(r.h, source.height());
        EXPECT_EQ(atlas.Crop(r).pixels(), source.pixels()) << "sprite " << i;
        // One pixel of the edge is repeated into the gap wherever the atlas has room.
        for (int y = 0; y < r.h; ++y) {
            if (r.x > 0) {
                EXPECT_EQ(0, std::memcmp(atlas.At(r.x - 1, r.y + y), source.At(0, y), 4));
            }
            if (r.Right() < atlas.width()) {
                EXPECT_EQ(0, std::memcmp(atlas.At(r.Right(), r.y + y), source.At(r.w - 1, y), 4));
            }
        }
        // Copying edges only sideways and upwards would leave this diagonal pixel unset.
        if (r.y > 0 && r.x > 0) {
            EXPECT_EQ(0, std::memcmp(atlas.At(r.x - 1, r.y - 1), source.At(0, 0), 4));
        }
    }
    // Comparing the JSON text covers everything ToJson writes, without needing an equality
    // operator on the index.
    EXPECT_EQ(AtlasIndex::Read(dir_ / "out" / "Test.json").ToJson(), index.ToJson());
}

TEST_F(AtlasBuilderTest, SameInputsGiveTheSameBytes) {
    BuildAtlas("Test", inputs_, dir_ / "a", {});
    std::vector<std::filesystem::path> reversed(inputs_.rbegin(), inputs_.rend());
    // The folder differs as well as the order, so neither may leak into the bytes.
    BuildAtlas("Test", reversed, dir_ / "b", {});
    EXPECT_EQ(Bytes(dir_ / "a" / "Test.png"), Bytes(dir_ / "b" / "Test.png"));
    EXPECT_EQ(Bytes(dir_ / "a" / "Test.json"), Bytes(dir_ / "b" / "Test.json"));
}

TEST_F(AtlasBuilderTest, FailuresNameTheCauseAndWriteNothing) {
    std::filesystem::create_directories(dir_ / "other");
    // Same file name in another folder: the paths differ but the sprite names collide.
    Pattern(9, 4, 4).Save(dir_ / "other" / "sprite_0.png");
    test::WriteFile(dir_ / "broken.png", "not a picture");

    struct Case {
        const char* label;
        std::vector<std::filesystem::path> extra;
        int maxSize;
        const char* message;
    };
    // The last case needs no extra input, since the fixture's sprite 90 pixels wide cannot go into
    // a 64 pixel atlas.
    const Case cases[] = {
        {"duplicate name", {dir_ / "other" / "sprite_0.png"}, 4096, "sprite_0"},
        {"unreadable", {dir_ / "broken.png"}, 4096, "broken.png"},
        {"too small an atlas", {}, 64, "do not fit"},
    };
    for (const Case& c : cases) {
        auto inputs = inputs_;
        inputs.insert(inputs.end(), c.extra.begin(), c.extra.end());
        LayoutOptions options;
        options.maxSize = c.maxSize;
        try {
            BuildAtlas("Test", inputs, dir_ / "failed", options);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // checks and cases still run.
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.label << ": " << e.what();
        }
        EXPECT_FALSE(std::filesystem::exists(dir_ / "failed" / "Test.png")) << c.label;
        EXPECT_FALSE(std::filesystem::exists(dir_ / "failed" / "Test.json")) << c.label;
    }
}

TEST(Image, BleedSpreadsColourButNotAlpha) {
    Image image(9, 9);
    // One opaque pixel in the middle is the only source of colour, so any average of coloured
    // neighbours is again 200.
    image.At(4, 4)[0] = 200;
    image.At(4, 4)[3] = 255;
    image.BleedIntoTransparent(2);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const std::uint8_t* p = image.At(x, y);
            // The larger of the two offsets, because bleeding also reaches diagonal neighbours:
            // two passes fill a 5 x 5 square, not a diamond.
            const int distance = std::max(std::abs(x - 4), std::abs(y - 4));
            EXPECT_EQ(p[0], distance <= 2 ? 200 : 0) << x << "," << y;
            EXPECT_EQ(p[3], distance == 0 ? 255 : 0) << x << "," << y;
        }
    }
}

TEST(AtlasIndex, RejectsMalformedText) {
    // In turn: no text, a list instead of an object, missing fields, and a sprite whose rectangle
    // is incomplete.
    for (const char* text : {"", "[]", "{\"image\": \"a.png\"}",
                             "{\"image\": \"a.png\", \"width\": 4, \"height\": 4, "
                             "\"sprites\": {\"s\": {\"x\": 0}}}"}) {
        EXPECT_THROW(AtlasIndex::FromJson(text), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace cadence::atlas
