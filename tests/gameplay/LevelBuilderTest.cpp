/*
 * Builds levels from small charts written in the tests and checks the nodes, lists and times that
 * come out. Most tests pass their rows through Build, which turns them into chart text and runs
 * LevelBuilder::BuildNodes, then compare list contents by Index and times in seconds. Node 0 is a
 * start node put before the rows, so the first row has Index 1. Where a copy and its row share an
 * Index, the tests compare pointers to tell them apart. The last test reads the same results back
 * through LevelDump's JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/chart/LevelBuilder.h"
#include "gameplay/level/LevelDump.h"
#include "tests/gameplay/GameplayWorld.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

using test::Note;

// Both results of one build, kept together so a test can check whether a list entry is the row's
// own node or a separate one with the same Index.
struct Level {
    LevelNodes param;
    NoteList nodes;
};

// BuildNodes fills param as an output argument and returns the nodes separately. If it fails,
// nodes stays empty, so tests that index into it check a size first.
Level Build(const std::vector<Note>& notes) {
    Level level;
    auto nodes = LevelBuilder::BuildNodes(test::ChartText(notes), "chart", level.param);
    if (nodes) level.nodes = std::move(*nodes);
    return level;
}

// Reduces a node list to row numbers, in list order, so a wrong order fails as well as a wrong
// member. A copied node keeps its row's Index, so equal results do not prove that two lists share
// nodes.
std::vector<int> Indices(const NoteList& list) {
    std::vector<int> out;
    for (const auto& n : list)
        out.push_back(n->Index);
    return out;
}

// The fourth value of a row picks its list: here 2, 6 and 7 give tiles, 5 a barrier, 0 and 4
// items. Row 3 has an end time as well, so it appears both as a tile and as a long road.
TEST(LevelBuilderTest, RowsAreSortedIntoTheFourLists) {
    const Level level = Build({{256, 1000, 0, 2},
                               {300, 1500, 0, 0},
                               {256, 2000, 3000, 2},
                               {200, 2500, 0, 5},
                               {256, 4000, 0, 6},
                               {256, 4500, 0, 4},
                               {256, 5000, 0, 7},
                               {256, 5500, 6000, 0}});
    // A fatal check, because the lines below index nodes up to 8.
    ASSERT_EQ(level.nodes.size(), 9u);  // the start node and every row
    const MusicNoteData& start = *level.nodes[0];
    EXPECT_EQ(start.Index, 0);
    EXPECT_EQ(start.Line, 256);
    EXPECT_EQ(start.eType, EType::RoadLength);
    // Count is the number of rows, 8, without the start node, whose own Count is 0.
    EXPECT_EQ(level.nodes[3]->Count, 8);
    EXPECT_EQ(start.Count, 0);
    EXPECT_FLOAT_EQ(level.nodes[3]->StartTime, 2.0f);  // milliseconds became seconds
    EXPECT_FLOAT_EQ(level.nodes[3]->EndTime, 3.0f);

    EXPECT_EQ(Indices(level.param.RoadLoadNoteDatas), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(Indices(level.param.RoadLengthNoteDatas), (std::vector<int>{0, 3}));
    // Row 8 has an end time of 6000 but type 0, so it remains an item and adds no long road.
    EXPECT_EQ(Indices(level.param.ItemNoteDatas), (std::vector<int>{2, 6, 8}));
    EXPECT_EQ(Indices(level.param.BarrierNoteDatas), (std::vector<int>{4}));
    // This is the Index of the last long road's node, not a position in a list.
    EXPECT_EQ(level.param.RoadLastIndex, 3);
    // The long note's take-off tile is a node of its own; the row itself is the long road.
    EXPECT_NE(level.param.RoadLoadNoteDatas[1], level.nodes[3]);
    EXPECT_EQ(level.param.RoadLoadNoteDatas[1]->eType, EType::RoadCube);
    EXPECT_EQ(level.nodes[3]->eType, EType::RoadLength);
    for (int item : {2, 4, 6, 8})
        EXPECT_EQ(level.nodes[static_cast<std::size_t>(item)]->eType, EType::None) << item;
}

// The spans of the long roads and the jump times of the tiles, on the edge cases of the
// level builder.
TEST(LevelBuilderTest, LongRoadSpansAndJumpTimes) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
        // A span starts at its long note's end, or at 0 for the start node. It ends at the first
        // tile of its group, but the last span runs to the last note's start plus 15 s: a final
        // note from 2.0 to 2.6 gives 17.0, not 17.6.
        std::vector<std::pair<float, float>> spans;  // real start / end per long road
        // A short tile jumps for the gap to the next tile's start, so 1.5 to 2.5 gives 1.0, and a
        // short last tile gets 0. A long note's tile jumps for the note's own length: 2.0 to 3.0
        // gives 1.0 even when the next tile starts at 3.5.
        std::vector<float> jumps;                    // per road-load tile
    };
    const Case cases[] = {
        {"no long note: one group to the last note plus 15 s",
         {{256, 1000, 0, 2}, {256, 1500, 0, 2}, {256, 2500, 0, 2}},
         {{0.0f, 17.5f}},
         {0.5f, 1.0f, 0.0f}},
        {"a long note inside a longer chart ends at the group's first tile",
         {{256, 2000, 3000, 2}, {256, 4000, 0, 2}, {256, 6000, 7000, 2}, {256, 8000, 0, 2}},
         {{0.0f, 2.0f}, {3.0f, 4.0f}, {7.0f, 23.0f}},
         {1.0f, 2.0f, 1.0f, 0.0f}},
        {"the same group as the last one runs to the last note plus 15 s",
         {{256, 2000, 3000, 2}, {256, 4000, 0, 2}},
         {{0.0f, 2.0f}, {3.0f, 19.0f}},
         {1.0f, 0.0f}},
        {"a group without tiles ends where the next long road starts",
         {{256, 1000, 0, 2}, {256, 2000, 3000, 2}, {256, 3500, 4500, 2}, {256, 5000, 0, 2}},
         {{0.0f, 1.0f}, {3.0f, 3.5f}, {4.5f, 20.0f}},
         {1.0f, 1.0f, 1.0f, 0.0f}},
        {"a last tile with a long note jumps for the note's length",
         {{256, 1000, 0, 2}, {256, 2000, 2600, 7}},
         {{0.0f, 1.0f}, {2.6f, 17.0f}},
         {1.0f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Level level = Build(c.notes);
        ASSERT_EQ(level.param.RoadLengthNoteDatas.size(), c.spans.size());
        for (std::size_t i = 0; i < c.spans.size(); ++i) {
            EXPECT_FLOAT_EQ(level.param.RoadLengthNoteDatas[i]->RealStartTime, c.spans[i].first);
            EXPECT_FLOAT_EQ(level.param.RoadLengthNoteDatas[i]->RealEndTime, c.spans[i].second);
        }
        ASSERT_EQ(level.param.RoadLoadNoteDatas.size(), c.jumps.size());
        for (std::size_t i = 0; i < c.jumps.size(); ++i)
            EXPECT_FLOAT_EQ(level.param.RoadLoadNoteDatas[i]->JumpTime, c.jumps[i]) << i;
    }
}

// Short notes at one time collapse into the first one's tile, and the others leave the road-load
// list. A short and a long note at one time both stay in the list, and each carries a copy of the
// other: rows 2 and 3 at 1.5 s get sides {3} and {2}.
TEST(LevelBuilderTest, NotesAtOneTimeBecomeSideTiles) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
        std::vector<int> tiles;               // road-load list by Index
        std::vector<std::vector<int>> sides;  // side tiles per road-load tile
        // Includes the start node's road, so a chart with no long note still has 1.
        int longRoads;
    };
    const Case cases[] = {
        {"two short notes: one tile with one side tile",
         {{200, 1000, 0, 2}, {312, 1000, 0, 2}, {256, 2000, 0, 2}},
         {1, 3},
         {{2}, {}},
         1},
        {"three short notes: two side tiles",
         {{180, 1000, 0, 2}, {256, 1000, 0, 6}, {332, 1000, 0, 7}},
         {1},
         {{2, 3}},
         1},
        {"two long notes at one time: one group, the second a side tile",
         {{200, 1000, 2000, 2}, {312, 1000, 2500, 2}, {256, 3000, 0, 2}},
         {1, 3},
         {{2}, {}},
         2},
        {"a short note with a long note's start: a side tile of its own",
         {{200, 1000, 0, 2}, {256, 1500, 0, 2}, {312, 1500, 2500, 2}, {256, 3000, 0, 2}},
         {1, 2, 3, 4},
         {{}, {3}, {2}, {}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Level level = Build(c.notes);
        EXPECT_EQ(Indices(level.param.RoadLoadNoteDatas), c.tiles);
        ASSERT_EQ(level.param.RoadLoadNoteDatas.size(), c.sides.size());
        for (std::size_t i = 0; i < c.sides.size(); ++i) {
            const MusicNoteData& tile = *level.param.RoadLoadNoteDatas[i];
            EXPECT_EQ(Indices(tile.cubeList), c.sides[i]) << i;
            for (const auto& side : tile.cubeList) {
                EXPECT_EQ(side->eType, EType::RoadCube);
                EXPECT_FLOAT_EQ(side->StartTime, tile.StartTime);
                // A node of its own, so no other list shows it.
                EXPECT_EQ(std::find(level.nodes.begin(), level.nodes.end(), side),
                          level.nodes.end());
            }
        }
        EXPECT_EQ(static_cast<int>(level.param.RoadLengthNoteDatas.size()), c.longRoads);
    }
    // A long road's node is never a side tile itself: sides of long notes are copies.
    const Level mixed = Build({{200, 1000, 0, 2}, {256, 1500, 0, 2}, {312, 1500, 2500, 2}});
    // Entry 1 is the short row 2, whose side tile comes from long row 3. Sharing nodes[3] would
    // make one node both a side tile and a long road.
    const MusicNoteData& tile = *mixed.param.RoadLoadNoteDatas[1];
    ASSERT_EQ(tile.cubeList.size(), 1u);
    EXPECT_NE(tile.cubeList[0], mixed.nodes[3]);
}

TEST(LevelBuilderTest, PlacementsFollowTheLane) {
    const Level level = Build({{256, 1000, 0, 2}, {356, 2000, 0, 2}, {356, 2500, 0, 0}});
    EXPECT_FLOAT_EQ(level.nodes[1]->TileX(), 0.0f);
    EXPECT_NEAR(level.nodes[2]->TileX(), 0.7333f, 1e-4);
    EXPECT_NEAR(level.nodes[3]->ItemX(), 0.8333f, 1e-4);
    EXPECT_FLOAT_EQ(level.nodes[0]->TileX(), 0.0f);  // the start node is on the centre line
}

// A repeated Init must change nothing. Converting twice would turn 1500 ms into 0.0015 s instead
// of 1.5, and the second call would replace Index 4 with 9. The first call also empties cubeList.
TEST(LevelBuilderTest, InitRunsOnce) {
    MusicNoteData node;
    node.StartTime = 1500;
    node.EndTime = 2500;
    node.cubeList.push_back(std::make_shared<MusicNoteData>());
    node.Init(4);
    node.Init(9);
    EXPECT_EQ(node.Index, 4);
    EXPECT_FLOAT_EQ(node.StartTime, 1.5f);
    EXPECT_FLOAT_EQ(node.EndTime, 2.5f);
    EXPECT_TRUE(node.cubeList.empty());
}

// The gameplay keeps the object showing a node under its slot, so two nodes sharing one would
// show one object for both: every node made, copies and side tiles included, has its own.
TEST(LevelBuilderTest, EveryNodeHasASlotOfItsOwn) {
    const Level level = Build({{200, 1000, 0, 2},
                               {312, 1000, 0, 2},
                               {356, 2000, 3000, 2},
                               {256, 2000, 0, 2},
                               {300, 2500, 0, 0},
                               {256, 4000, 0, 5},
                               {256, 5000, 6000, 2}});
    std::vector<const MusicNoteData*> nodes;
    // Take-off tiles of long notes and side tiles are not in nodes, so the road-load list and each
    // cubeList are walked too.
    for (const NoteList* list : {&level.nodes, &level.param.RoadLoadNoteDatas}) {
        for (const auto& node : *list) {
            nodes.push_back(node.get());
            for (const auto& side : node->cubeList)
                nodes.push_back(side.get());
        }
    }
    // A node reached by more than one path must count once, or its slot would look like a
    // duplicate.
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    std::vector<int> slots;
    for (const MusicNoteData* node : nodes)
        slots.push_back(node->Slot);
    std::sort(slots.begin(), slots.end());
    // The sorted slots must be exactly 0 to n - 1. This catches gaps as well as duplicates, and
    // SlotCount must then equal n.
    std::vector<int> expected(nodes.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        expected[i] = static_cast<int>(i);
    EXPECT_EQ(slots, expected);
    EXPECT_EQ(level.param.SlotCount, static_cast<int>(nodes.size()));
}

// A chart with a header but no rows, or with a time that is not a number, yields no result. A row
// out of time order is only logged, and the build goes on.
TEST(LevelBuilderTest, BadChartsAreReported) {
    test::LogCapture log;
    LevelNodes param;
    EXPECT_FALSE(LevelBuilder::BuildNodes("caption\nLine\tStartTime\n", "empty", param));
    EXPECT_TRUE(log.Contains("(GameScene) Note empty Text Parser Error!!!!"));
    EXPECT_FALSE(LevelBuilder::BuildNodes("c\nLine\tStartTime\n256\tsoon\n", "bad", param));
    EXPECT_FALSE(LevelDump::FromChart("c\nLine\tStartTime\n256\tsoon\n", "bad"));

    // A row earlier than the one before it is reported and kept where it stands.
    const Level level = Build({{256, 2000, 0, 2}, {256, 1000, 0, 2}, {256, 3000, 0, 2}});
    // The logged times are already in seconds: 1 for the second row, 2 for the row before it.
    EXPECT_TRUE(log.Contains("chart的点文件中1小于上一个点的时间2"));
    EXPECT_EQ(Indices(level.param.RoadLoadNoteDatas), (std::vector<int>{1, 2, 3}));
    // The jump is still next start minus own start, so going from 2.0 back to 1.0 gives -1.
    EXPECT_FLOAT_EQ(level.param.RoadLoadNoteDatas[0]->JumpTime, -1.0f);
}

// Row 2 shares row 1's time and shows only as its side tile, which leaves rows 1, 3 and 6 as the
// three tiles.
TEST(LevelBuilderTest, DumpNamesEveryList) {
    const auto dump = LevelDump::FromChart(test::ChartText({{200, 1000, 0, 2},
                                                            {312, 1000, 0, 2},
                                                            {356, 2000, 3000, 2},
                                                            {300, 2500, 0, 0},
                                                            {256, 4000, 0, 5},
                                                            {256, 5000, 0, 2}}),
                                           "chart");
    ASSERT_TRUE(dump);
    EXPECT_EQ((*dump)["count"], 6);
    EXPECT_EQ((*dump)["road_last_index"], 3);
    const auto& tiles = (*dump)["tiles"];
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]["side"], nlohmann::json::array({2}));
    EXPECT_EQ(tiles[1]["index"], 3);
    // The length of row 3's note, 3.0 - 2.0, although the next tile starts at 5.0.
    EXPECT_EQ(tiles[1]["jump_time"], 1.0);
    EXPECT_EQ(tiles[1]["start"], 2.0);
    EXPECT_EQ(tiles[1]["end"], 3.0);
    EXPECT_NEAR(tiles[1]["x"].get<double>(), 0.7333, 1e-4);
    EXPECT_EQ(tiles[2]["jump_time"], 0.0);
    const auto& roads = (*dump)["long_roads"];
    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(roads[1]["real_start"], 3.0);
    // The last note starts at 5.0, and 15 s are added.
    EXPECT_EQ(roads[1]["real_end"], 20.0);
    EXPECT_EQ(roads[0]["real_end"], 1.0);
    EXPECT_EQ((*dump)["items"][0]["is_hit"], 0);
    EXPECT_EQ((*dump)["items"][0]["start"], 2.5);
    EXPECT_EQ((*dump)["barriers"][0]["index"], 5);
}

}  // namespace
}  // namespace cadence
