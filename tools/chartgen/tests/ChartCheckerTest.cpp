#include "tools/chartgen/ChartChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/TableParser.h"

namespace cadence::chartgen {
namespace {

using Reason = ChartChecker::Reason;

const std::set<int> kItemCodes = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// Lines: 256 centre; tiles 102 / 410 are the outer lanes (x -1.13 / +1.13), 488 the road's
// edge (x 1.70), 700 off the road. Items and barriers: 120 Lines per world unit.
struct Row {
    int line;
    int start;
    int end;
    int code;
};

// A hand-made chart, read by the game's own parser.
std::vector<MusicNoteData> Chart(const std::vector<Row>& rows) {
    std::string text = "caption\nLine\tStartTime\tEndTime\tIsHit\n";
    for (const Row& row : rows)
        text += std::to_string(row.line) + "\t" + std::to_string(row.start) + "\t" +
                std::to_string(row.end) + "\t" + std::to_string(row.code) + "\n";
    return TableParser::ParseValue<MusicNoteData>(text).value();
}

struct BadChart {
    const char* name;
    std::vector<Row> rows;
    Reason reason;
    float time;
    const char* message;
    bool alone;  // the only problem of the chart
};

TEST(ChartCheckerTest, RejectsUnplayableChartsWithTheReason) {
    const BadChart cases[] = {
        {"jump too short",
         {{256, 2000, 0, 2}, {256, 2500, 0, 2}, {256, 2700, 0, 2}},
         Reason::JumpTooShort,
         2500,
         "jump of 0.200 s is shorter than the 0.25 s minimum",
         true},
        {"long road too short",
         {{256, 2000, 3000, 2}, {256, 3100, 0, 2}},
         Reason::LongRoadTooShort,
         3000,
         "long road of 0.100 s is shorter than the 0.25 s minimum",
         true},
        {"tile off the road",
         {{256, 2000, 0, 2}, {700, 3000, 0, 2}},
         Reason::LandingOutOfReach,
         3000,
         "landing on the tile at x = 3.26 is out of reach",
         true},
        // A long gem on the left holds the ball there until a tile on the right lands.
        {"unreachable lateral jump",
         {{256, 2000, 0, 2}, {136, 2500, 4000, 0}, {256, 3000, 0, 2}, {410, 4040, 0, 2}},
         Reason::LandingOutOfReach,
         4040,
         "landing on the tile at x = 1.13 is out of reach",
         true},
        {"item beyond the wall",
         {{256, 2000, 0, 2}, {600, 2500, 0, 0}},
         Reason::ItemOutOfReach,
         2500,
         "item at x = 2.87 is out of reach",
         true},
        // The edge tile takes landings from x 0.67 up to the wall, all inside the barrier.
        {"barrier on the only landing",
         {{256, 2000, 0, 2}, {488, 3000, 0, 2}, {412, 3000, 0, 5}},
         Reason::BarrierOnLanding,
         3000,
         "barrier at x = 1.30 covers the only reachable landing",
         true},
        // Riding a centred gem, the ball meets two barriers leaving only the road's edges.
        {"barrier on the only path",
         {{256, 2000, 0, 2}, {256, 2500, 3500, 0}, {184, 3000, 0, 5}, {328, 3000, 0, 5}},
         Reason::BarrierOnPath,
         3000,
         "barrier at x = -0.60 covers the only reachable path",
         true},
        {"wall of barriers",
         {{256, 2000, 0, 2}, {112, 3000, 0, 5}, {256, 3000, 0, 5}, {400, 3000, 0, 5}},
         Reason::BarrierWall,
         3000,
         "barriers block the whole road",
         true},
        {"note in the lead-in",
         {{256, 1500, 0, 2}, {256, 2500, 0, 2}},
         Reason::BeforeLeadIn,
         1500,
         "note before the 2 s lead-in",
         true},
        {"unknown item code",
         {{256, 2000, 0, 2}, {256, 2500, 0, 9}},
         Reason::UnknownItem,
         2500,
         "item code 9 has no item record",
         true},
        {"rows out of order",
         {{256, 3000, 0, 2}, {256, 2500, 0, 2}},
         Reason::OutOfOrder,
         2500,
         "note earlier than the one before it (3000 ms)",
         false},
        {"long note ending before it starts",
         {{256, 2000, 0, 2}, {256, 3000, 2500, 2}, {256, 4000, 0, 2}},
         Reason::EndBeforeStart,
         3000,
         "end 2500 ms is not after the start",
         false},
    };
    for (const BadChart& bad : cases) {
        SCOPED_TRACE(bad.name);
        const ChartChecker::Report report = ChartChecker::Check(Chart(bad.rows), kItemCodes);
        ASSERT_FALSE(report.Playable());
        const auto found = std::find_if(
            report.issues.begin(), report.issues.end(),
            [&](const ChartChecker::Issue& issue) { return issue.reason == bad.reason; });
        ASSERT_NE(found, report.issues.end());
        EXPECT_EQ(found->time, bad.time);
        EXPECT_EQ(found->message, bad.message);
        if (bad.alone) {
            EXPECT_EQ(report.issues.size(), 1u);
        }
    }
}

TEST(ChartCheckerTest, LandingsTheGameNeverJudgesAreFree) {
    // The first tile is left from the start road and the tile after a long note from the
    // long road: neither is landed on, so either may lie anywhere.
    const ChartChecker::Report report = ChartChecker::Check(
        Chart({{700, 2000, 0, 2}, {256, 3000, 4000, 2}, {-200, 4500, 0, 2}, {256, 5000, 0, 2}}),
        kItemCodes);
    EXPECT_TRUE(report.Playable());
}

TEST(ChartCheckerTest, SteeringPausesWhileTheTwinBallSplitsOff) {
    // The split (code 9) at x -0.8 keeps the ball left of 0.1; the edge tile needs it at
    // 0.77 or more: too far while steering is off, easy once it is back on.
    const std::set<int> codes = {0, 2, 9};
    const std::vector<Row> soon = {{256, 2000, 0, 2}, {160, 2500, 0, 9}, {488, 2900, 0, 2}};
    const std::vector<Row> later = {{256, 2000, 0, 2}, {160, 2500, 0, 9}, {488, 3300, 0, 2}};
    const ChartChecker::Report paused = ChartChecker::Check(Chart(soon), codes, {}, 9);
    ASSERT_EQ(paused.issues.size(), 1u);
    EXPECT_EQ(paused.issues[0].reason, Reason::LandingOutOfReach);
    EXPECT_EQ(paused.issues[0].time, 2900);
    EXPECT_TRUE(ChartChecker::Check(Chart(soon), codes).Playable());  // a plain gem
    EXPECT_TRUE(ChartChecker::Check(Chart(later), codes, {}, 9).Playable());
}

TEST(ChartCheckerTest, SideTilesWidenTheLanding) {
    // Right after riding a gem on the far left, only a landing on the left half is in reach:
    // a right-lane tile alone misses it, its pair with the centre lane reaches it (within
    // 1.7 of the pair's middle) and three tiles across take any landing.
    const std::vector<Row> ride = {{256, 2000, 0, 2}, {52, 2500, 4000, 0}, {256, 3000, 0, 2}};
    const std::pair<std::vector<Row>, bool> cases[] = {
        {{{410, 4040, 0, 2}}, false},
        {{{410, 4040, 0, 2}, {256, 4040, 0, 2}}, true},
        {{{410, 4040, 0, 2}, {256, 4040, 0, 2}, {102, 4040, 0, 2}}, true},
    };
    for (const auto& [landing, playable] : cases) {
        std::vector<Row> rows = ride;
        rows.insert(rows.end(), landing.begin(), landing.end());
        SCOPED_TRACE(landing.size());
        EXPECT_EQ(ChartChecker::Check(Chart(rows), kItemCodes).Playable(), playable);
    }
}

TEST(ChartCheckerTest, SlidingNotesNeedTheirDriftInsideTheRange) {
    // Riding a centred gem keeps the ball within 1 of the centre; a gem at x -1.95 then
    // reaches 0.05 into that while it stands still, but not when it slides at 1.5 units per
    // second (a fast road).
    const std::vector<Row> still = {{256, 2000, 0, 2}, {256, 2500, 3000, 0}, {22, 3000, 0, 0}};
    std::vector<Row> sliding = still;
    sliding.back().code = 3;
    PlayLimits fast;
    fast.slideSpeed = 1.5;
    fast.margin = 0;
    EXPECT_TRUE(ChartChecker::Check(Chart(still), kItemCodes, fast).Playable());
    const ChartChecker::Report report = ChartChecker::Check(Chart(sliding), kItemCodes, fast);
    ASSERT_EQ(report.issues.size(), 1u);
    EXPECT_EQ(report.issues[0].reason, Reason::ItemOutOfReach);
}

TEST(ChartCheckerTest, CountsWhatTheLevelBuilderMakesOfTheRows) {
    const ChartChecker::Report report =
        ChartChecker::Check(Chart({
                                {256, 2000, 0, 2},  // first tile
                                {256, 2300, 0, 0},  // gem
                                {300, 2600, 0, 7},  // sliding tile
                                {256, 2900, 0, 1},  // coin
                                {410, 3200, 0, 6},
                                {256, 3200, 0, 2},  // colour tile, paired
                                {256, 4000, 5000, 2},
                                {102, 4000, 5000, 2},  // long note and its side
                                {256, 4500, 5200, 0},  // long gem
                                {256, 5600, 0, 2},
                                {102, 5600, 0, 2},
                                {410, 5600, 0, 2},  // three across
                                {120, 5800, 0, 5},  // barrier
                                {256, 6000, 0, 2},
                            }),
                            kItemCodes);
    EXPECT_TRUE(report.Playable());
    const ChartChecker::Stats& stats = report.stats;
    EXPECT_EQ(stats.rows, 14u);
    EXPECT_EQ(stats.tiles, 6u);
    EXPECT_EQ(stats.longNotes, 1u);
    EXPECT_EQ(stats.sideTiles, 4u);
    EXPECT_EQ(stats.slidingTiles, 1u);
    EXPECT_EQ(stats.colourTiles, 1u);
    EXPECT_EQ(stats.items, 3u);
    EXPECT_EQ(stats.longItems, 1u);
    EXPECT_EQ(stats.barriers, 1u);
    EXPECT_EQ(stats.itemsByCode, (std::map<int, std::size_t>{{0, 2}, {1, 1}}));
    EXPECT_NEAR(stats.minJump, 0.4, 1e-6);
}

}  // namespace
}  // namespace cadence::chartgen
