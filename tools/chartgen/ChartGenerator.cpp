/*
 * Turns a song into sorted chart rows in two stages. Three planners first fill one ChartPlan in
 * sample time: tiles, then items, then lateral positions. AddTile and RowWriter convert that plan
 * to rows, and only there do times become milliseconds. The planners share one random generator,
 * so an extra draw in one of them shifts what the later ones get.
 */
#include "tools/chartgen/ChartGenerator.h"

#include <algorithm>
#include <cmath>

#include "tools/chartgen/ChartPlan.h"
#include "tools/chartgen/ChartRandom.h"
#include "tools/chartgen/DifficultyProfile.h"
#include "tools/chartgen/ItemPlanner.h"
#include "tools/chartgen/LateralPlanner.h"
#include "tools/chartgen/RoadGeometry.h"
#include "tools/chartgen/SongEnergy.h"
#include "tools/chartgen/TilePlanner.h"

namespace cadence::chartgen {
namespace {

using Geo = RoadGeometry;

// Rows sharing a time: the tile first (the game takes the first as the one jumped from),
// then its side tiles, items and barriers.
enum class Rank { Tile, Side, Item, Barrier };

struct RankedRow {
    MusicNoteData row;
    Rank rank = Rank::Tile;
};

class RowWriter {
public:
    explicit RowWriter(int sampleRate) : sampleRate_(sampleRate) {}

    void Add(Rank rank, int line, int code, std::int64_t sample, std::int64_t endSample,
             float velocity) {
        MusicNoteData row;
        row.Line = line;
        row.IsHit = code;
        row.StartTime = Ms(sample);
        // A note without an end keeps the row's default EndTime and Duration. The length is taken
        // from the rounded times, so the three columns agree.
        if (endSample != 0) {
            row.EndTime = Ms(endSample);
            row.Duration = row.EndTime - row.StartTime;
        }
        // Kept to three decimals: 0.12345 is stored as 0.123.
        row.Volume = std::round(velocity * 1000.0f) / 1000.0f;
        rows_.push_back({row, rank});
    }

    // Order is decided on the rounded times, so notes a few samples apart can tie, and the rank
    // then puts the tile first. Equal time and rank keep the order of the Add calls. The rows are
    // moved out, so call this once.
    std::vector<MusicNoteData> Sorted() {
        std::stable_sort(rows_.begin(), rows_.end(), [](const RankedRow& a, const RankedRow& b) {
            return a.row.StartTime != b.row.StartTime ? a.row.StartTime < b.row.StartTime
                                                      : a.rank < b.rank;
        });
        std::vector<MusicNoteData> rows;
        for (RankedRow& ranked : rows_)
            rows.push_back(std::move(ranked.row));
        return rows;
    }

private:
    float Ms(std::int64_t sample) const {
        // Rounds to the nearest whole millisecond: at 44100 samples a second, sample 44110 is
        // 1000.23 ms and becomes 1000, the same as sample 44100.
        return static_cast<float>(std::llround(static_cast<double>(sample) * 1000 / sampleRate_));
    }

    const int sampleRate_;
    std::vector<RankedRow> rows_;
};

void AddTile(const ChartPlan::Tile& tile, RowWriter& rows) {
    rows.Add(Rank::Tile, tile.line, tile.code, tile.sample, tile.endSample, tile.velocity);
    if (tile.sides == 1) {
        // The neighbour lane towards the road centre keeps the pair on the road.
        const int side = tile.line + (tile.ball >= 0 ? -Geo::kLaneLines : Geo::kLaneLines);
        rows.Add(Rank::Side, side, ChartPlan::kTile, tile.sample, 0, tile.velocity);
    } else if (tile.sides == 2) {
        // The tile's own lane is skipped, which leaves two sides as long as its line is one of
        // these three. ChartChecker takes two sides to mean a landing anywhere on the road.
        for (const int lane : {-Geo::kLaneLines, 0, Geo::kLaneLines})
            if (Geo::kCentreLine + lane != tile.line)
                rows.Add(Rank::Side, Geo::kCentreLine + lane, ChartPlan::kTile, tile.sample, 0,
                         tile.velocity);
    }
}

}  // namespace

std::vector<MusicNoteData> ChartGenerator::Generate(const SongEvents& song,
                                                    const SongParams& params,
                                                    const ItemCatalog& catalog,
                                                    const PlayLimits& limits) {
    const DifficultyProfile profile = DifficultyProfile::For(params.difficulty);
    ChartRandom random(song.name);

    // Rounding moves either end of a jump by at most half a millisecond, which the 10 ms added to
    // the shortest jump covers.
    TilePlanner::Span span;
    span.first = song.Samples(limits.leadIn);
    // At least the last second of the music without a take-off.
    span.last = SongEnergy::ChartEnd(song, song.Samples(1.0));
    // A little above the shortest jump, so rounding to whole milliseconds cannot undercut it.
    span.gap = std::max(
        {song.Samples(profile.tileGapSeconds),
         static_cast<std::int64_t>(std::llround(profile.tileGapBeats * song.BeatSamples())),
         song.Samples(limits.minJump + 0.01)});

    ChartPlan plan;
    plan.tiles = TilePlanner::Plan(song, profile, span, random);
    ItemPlanner::Plan(song, profile, catalog, span.first, random, plan);
    LateralPlanner::Place(song, profile, random, plan);

    RowWriter rows(song.sampleRate);
    for (const ChartPlan::Tile& tile : plan.tiles)
        AddTile(tile, rows);
    for (const ChartPlan::Item& item : plan.items)
        rows.Add(Rank::Item, Geo::ItemLine(item.x), item.code, item.sample, item.endSample,
                 item.velocity);
    // A barrier with two positions gives two rows at one time, which ChartChecker judges together.
    for (const ChartPlan::Barrier& barrier : plan.barriers)
        for (const double x : barrier.xs)
            rows.Add(Rank::Barrier, Geo::ItemLine(x), ChartPlan::kBarrier, barrier.sample, 0,
                     barrier.velocity);
    return rows.Sorted();
}

}  // namespace cadence::chartgen
