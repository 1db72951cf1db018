// Checks the atlases this build ships, against the tables that name their sprites.

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <fstream>

#include "tests/support/TestSupport.h"
#include "tools/atlas/AtlasBuilder.h"
#include "tools/atlas/tests/FileBytes.h"

namespace cadence::atlas {
namespace {

// The build has to define these macros: they fix the folders at compile time, so the tests need no
// arguments.
const std::filesystem::path kAtlases = CADENCE_ATLAS_DIR;
const std::filesystem::path kRenders = CADENCE_ART_RENDERS;
const std::filesystem::path kTables = std::filesystem::path(CADENCE_SOURCE_DIR) / "assets/tables";
// Each name serves twice, as the stem of the index file and as the folder holding that atlas's
// renders.
const char* const kAtlasNames[] = {"IconActorAtlas", "IconSongAtlas", "UI"};

// Empty cells are kept so that a cell's position still tells its column: "a", two tabs and "b"
// give three cells, and an empty line gives one empty cell.
std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        cells.push_back(line.substr(start, tab - start));
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The non-empty cells of one column of a table (line 1 captions, line 2 field names).
std::vector<std::string> Column(const std::string& table, const std::string& field) {
    std::ifstream in(kTables / (table + ".tsv"));
    std::string line;
    std::getline(in, line);
    // Overwrites the captions just read; only the field names are needed. If the table cannot be
    // opened, the line stays empty and the lookup below reports the column as absent.
    std::getline(in, line);
    const auto fields = Split(line);
    const auto at = std::find(fields.begin(), fields.end(), field);
    if (at == fields.end()) {
        // ASSERT macros work only in functions returning void, so the failure is recorded by hand
        // and the caller gets an empty list.
        ADD_FAILURE() << table << " has no column " << field;
        return {};
    }
    std::vector<std::string> values;
    while (std::getline(in, line)) {
        const auto cells = Split(line);
        const std::size_t i = std::size_t(at - fields.begin());
        // A row may have fewer cells than the heading, so the index is checked before the cell is
        // read.
        if (i < cells.size() && !cells[i].empty()) values.push_back(cells[i]);
    }
    return values;
}

TEST(ShippedAtlas, IndexMatchesPictureAndSpritesLieApart) {
    for (const char* name : kAtlasNames) {
        SCOPED_TRACE(name);
        const AtlasIndex index = AtlasIndex::Read(kAtlases / (std::string(name) + ".json"));
        int w = 0, h = 0, channels = 0;
        // Reads the size and channel count from the header without decoding the pixels. It is
        // fatal because the checks below depend on w and h.
        ASSERT_TRUE(stbi_info((kAtlases / index.image).c_str(), &w, &h, &channels));
        EXPECT_EQ(w, index.width);
        EXPECT_EQ(h, index.height);
        EXPECT_EQ(channels, 4);
        // Copied into a vector so that each sprite can be compared by position with the later ones
        // only, which covers each pair once.
        std::vector<std::pair<std::string, Rect>> sprites(index.sprites.begin(),
                                                          index.sprites.end());
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            const auto& [sprite, r] = sprites[i];
            EXPECT_TRUE((Rect{0, 0, w, h}.Contains(r))) << sprite;
            // The rectangle is exactly the rendered picture's size.
            int rw = 0, rh = 0, rc = 0;
            const auto render = kRenders / name / (sprite + ".png");
            // A render that cannot be read ends the whole test here, including the atlases still
            // to come.
            ASSERT_TRUE(stbi_info(render.c_str(), &rw, &rh, &rc)) << render;
            EXPECT_EQ(r.w, rw) << sprite;
            EXPECT_EQ(r.h, rh) << sprite;
            for (std::size_t j = i + 1; j < sprites.size(); ++j) {
                EXPECT_FALSE(r.Overlaps(sprites[j].second)) << sprite << " " << sprites[j].first;
            }
        }
    }
}

TEST(ShippedAtlas, HoldsEverySpriteTheTablesAndScreensName) {
    const auto actors = AtlasIndex::Read(kAtlases / "IconActorAtlas.json").sprites;
    for (const char* table : {"Actor", "Road", "Scene"}) {
        const auto icons = Column(table, "Icon");
        // Without this, a table with no icons would pass, since the loop below would have nothing
        // to check.
        EXPECT_FALSE(icons.empty()) << table;
        for (const std::string& icon : icons) {
            EXPECT_TRUE(actors.count(icon)) << table << ": " << icon;
            // Each icon needs a second sprite under the same name with "_b" added.
            EXPECT_TRUE(actors.count(icon + "_b")) << table << ": " << icon << "_b";
        }
    }
    const auto songs = AtlasIndex::Read(kAtlases / "IconSongAtlas.json").sprites;
    const auto covers = Column("SongData_Android", "Cover");
    // An exact count, so adding or removing a cover in the table means changing this number too.
    EXPECT_EQ(covers.size(), 10u);
    for (const std::string& cover : covers)
        EXPECT_TRUE(songs.count(cover)) << cover;
    // Required on its own, whether or not a row of the table names it.
    EXPECT_TRUE(songs.count("DefIcon"));

    const auto ui = AtlasIndex::Read(kAtlases / "UI.json").sprites;
    // These names come from no table, so the list has to be kept in step by hand with the sprites
    // that are needed.
    for (const char* piece :
         {"ui_coin",    "ui_star",        "ui_ticket_reward", "ui_ticket_skin", "ui_lock",
          "ui_play",    "ui_stop",        "ui_pause",         "ui_settings",    "ui_fav_on",
          "ui_fav_off", "ui_ad",          "ui_disc",          "badge_hot",      "badge_new",
          "panel",      "button_primary", "button_secondary", "progress_bg",    "progress_fill"}) {
        EXPECT_TRUE(ui.count(piece)) << piece;
    }
    for (int i = 0; i < 4; ++i) {
        // Declared as std::string, because a plain literal could not be joined to the number with
        // +.
        for (const std::string prefix : {"diff_", "grade_", "songtype_"}) {
            EXPECT_TRUE(ui.count(prefix + std::to_string(i))) << prefix << i;
        }
    }
    // These are numbered from 0 to 4, while the boxes below run from 1 to 3.
    for (int day = 0; day < 5; ++day)
        EXPECT_TRUE(ui.count("coins_" + std::to_string(day)));
    for (int box = 1; box <= 3; ++box)
        EXPECT_TRUE(ui.count("box_" + std::to_string(box)));
}

TEST(ShippedAtlas, RepackingTheRendersGivesTheShippedBytes) {
    test::TempDir dir;
    std::vector<std::filesystem::path> renders;
    // The loop binds to a member of the temporary index, which keeps the whole index alive until
    // it ends. Taking the names from the index means that other files in the render folder play no
    // part.
    for (const auto& [sprite, rect] : AtlasIndex::Read(kAtlases / "UI.json").sprites) {
        renders.push_back(kRenders / "UI" / (sprite + ".png"));
    }
    // The name and the default options have to be those the shipped atlas was packed with: another
    // padding, for one, would move the sprites and change the bytes.
    BuildAtlas("UI", renders, dir.path(), {});
    EXPECT_EQ(Bytes(dir / "UI.png"), Bytes(kAtlases / "UI.png"));
    EXPECT_EQ(Bytes(dir / "UI.json"), Bytes(kAtlases / "UI.json"));
}

}  // namespace
}  // namespace cadence::atlas
