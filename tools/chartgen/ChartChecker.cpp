/*
 * Judges a chart by following what the ball can do, and returns the findings and counts in one
 * report. Check builds an Inspection, whose constructor turns the rows into take-off tiles and
 * steering pauses. Run then tests the rows, the jump lengths and last the reach: a sweep through
 * time that widens the set of possible ball positions and cuts it at landings, items and barriers.
 * The steps share result_, and Count reads the jumps collected by CheckJumps, so it has to come
 * after it. Times are float milliseconds in the rows and double seconds in the sweep.
 */
#include "tools/chartgen/ChartChecker.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "tools/chartgen/LateralSet.h"
#include "tools/chartgen/RoadGeometry.h"

namespace cadence::chartgen {
namespace {

using Geo = RoadGeometry;
using Reason = ChartChecker::Reason;
using Span = LateralSet::Span;

// Row codes handled specially here, with the same values as in ChartPlan. A code that is neither
// road nor barrier counts as an item.
constexpr int kGem = 0;
constexpr int kSlidingGem = 3;
constexpr int kBarrier = 5;
constexpr int kColourTile = 6;
constexpr int kSlidingTile = 7;
// Seconds of slack, so a value a hair under a limit still passes.
constexpr double kTolerance = 1e-6;
constexpr double kFrame = 1.0 / 60;

// Code 2 is the plain tile, ChartPlan::kTile. Side tiles and long notes carry road codes too;
// LayRoad tells them apart by their start and end times.
bool IsRoad(int code) {
    return code == 2 || code == kColourTile || code == kSlidingTile;
}

// Chart milliseconds as the game turns them into seconds.
double Seconds(float ms) {
    // The division is done in float and only its result is widened; dividing as double would give
    // slightly different moments.
    return static_cast<double>(ms / 1000.0f);
}

std::string Fixed(double value, int decimals) {
    // snprintf cuts text that does not fit. The largest float with sign and three decimals takes
    // 44 characters, so FormatTime stays within the buffer.
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// A tile the ball takes off from, as the level builder lays them out.
struct RoadTile {
    // Index of the chart row that opened this tile; `sides` holds the indices of the other road
    // rows with the same start.
    std::size_t row = 0;
    float start = 0;  // ms
    float end = 0;    // ms; not 0 for the take-off tile of a long note
    std::vector<std::size_t> sides;
};

// Rows are read in chart order, and a group runs until the next long note. Within a group, short
// notes give one tile per distinct start: rows at 1000, 1000 and 2000 ms give two tiles, and the
// second row at 1000 becomes a side of the first. Long notes are compared with the starts of the
// earlier groups instead.
std::vector<RoadTile> LayRoad(const std::vector<MusicNoteData>& rows) {
    // The start road opens the first group at time 0.
    std::vector<float> groupStarts{0.0f};
    std::vector<float> groupTiles;
    std::vector<RoadTile> road;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const MusicNoteData& row = rows[i];
        if (!IsRoad(row.IsHit)) continue;
        if (row.EndTime != 0) {
            // Only an identical start counts as a repeat. As 0 is in the list from the outset, a
            // long note starting at 0 makes no tile.
            if (std::find(groupStarts.begin(), groupStarts.end(), row.StartTime) !=
                groupStarts.end())
                continue;
            groupStarts.push_back(row.StartTime);
            groupTiles.clear();
            road.push_back({i, row.StartTime, row.EndTime, {}});
        } else if (std::find(groupTiles.begin(), groupTiles.end(), row.StartTime) ==
                   groupTiles.end()) {
            groupTiles.push_back(row.StartTime);
            road.push_back({i, row.StartTime, 0, {}});
        }
    }
    // Sides are gathered once the road is laid, because they may stand anywhere in the rows. The
    // cost is tiles times rows.
    for (RoadTile& tile : road)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (i != tile.row && IsRoad(rows[i].IsHit) && rows[i].StartTime == tile.start)
                tile.sides.push_back(i);
    return road;
}

// Where the ball must be for a perfect landing on `tile`, before the margin.
Span LandingRange(const RoadTile& tile, const std::vector<MusicNoteData>& rows) {
    const double x = Geo::TileX(rows[tile.row].Line);
    // Three tiles across cover the road from wall to wall.
    if (tile.sides.size() == 2) return {-Geo::kWall, Geo::kWall};
    if (tile.sides.size() == 1) {
        // The middle of a pair is worked out from its right-hand tile, whichever of the two comes
        // first in the rows. The range can pass a wall; Inside clips it.
        const double right = std::max(x, Geo::TileX(rows[tile.sides[0]].Line));
        const double middle = right - Geo::kPairHalfOffset;
        return {middle - Geo::kWall, middle + Geo::kWall};
    }
    return {x - Geo::kTileRange, x + Geo::kTileRange};
}

// One demand on the ball's lateral position from `from` to `to` (seconds): be inside `span`
// (a landing, an item) or outside it (a barrier).
struct Demand {
    enum class Kind { Landing, Item, Barrier };
    Kind kind = Kind::Item;
    // `from` equals `to` for a barrier, and for an item unless it is a long gem.
    double from = 0;
    double to = 0;
    Span span;
    double x = 0;    // the note's own lateral position, for messages
    float time = 0;  // ms, for messages
    std::size_t row = 0;
    bool sliding = false;
};

class Inspection {
public:
    // Keeps references to the rows, codes and limits, so they must outlive the object; Check
    // builds and runs it in one expression.
    Inspection(const std::vector<MusicNoteData>& rows, const std::set<int>& itemCodes,
               const PlayLimits& limits, std::optional<int> splitItem)
        : rows_(rows),
          itemCodes_(itemCodes),
          limits_(limits),
          road_(LayRoad(rows)),
          pauses_(Pauses(rows, limits, splitItem)) {}

    // Good for one call, as the report is moved out. The stable sort leaves issues of equal time
    // in the order found: rows, then jumps, then reach.
    ChartChecker::Report Run() {
        CheckRows();
        CheckJumps();
        CheckReach();
        std::stable_sort(result_.issues.begin(), result_.issues.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        Count();
        return std::move(result_);
    }

private:
    void Add(float time, Reason reason, std::string message) {
        result_.issues.push_back({time, reason, std::move(message)});
    }

    void CheckRows() {
        const MusicNoteData* earliest = nullptr;
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const MusicNoteData& row = rows_[i];
            // Each row is compared with its direct predecessor only: starts of 1000, 3000, 2000
            // and 2500 give one issue, for 2000.
            if (i > 0 && row.StartTime < rows_[i - 1].StartTime)
                Add(row.StartTime, Reason::OutOfOrder,
                    "note earlier than the one before it (" +
                        ChartChecker::FormatTime(rows_[i - 1].StartTime) + ")");
            // An end of 0 means the row has none, so it is exempt.
            if (row.EndTime != 0 && row.EndTime <= row.StartTime)
                Add(row.StartTime, Reason::EndBeforeStart,
                    "end " + ChartChecker::FormatTime(row.EndTime) + " is not after the start");
            if (!IsRoad(row.IsHit) && row.IsHit != kBarrier && !itemCodes_.contains(row.IsHit))
                Add(row.StartTime, Reason::UnknownItem,
                    "item code " + std::to_string(row.IsHit) + " has no item record");
            // Searched for instead of taking the first row, since the rows may be out of order.
            // The lead-in is then reported once, however many rows fall within it.
            if (earliest == nullptr || row.StartTime < earliest->StartTime) earliest = &row;
        }
        if (earliest != nullptr && Seconds(earliest->StartTime) < limits_.leadIn - kTolerance)
            Add(earliest->StartTime, Reason::BeforeLeadIn,
                "note before the " + Fixed(limits_.leadIn, 0) + " s lead-in");
    }

    void CheckJumps() {
        // The game builds no level from a chart without rows, and there is nothing to play
        // without a tile.
        if (road_.empty()) Add(0, Reason::NoTiles, "no tiles to jump on");
        const std::string minimum =
            " s is shorter than the " + Fixed(limits_.minJump, 2) + " s minimum";
        for (std::size_t i = 0; i < road_.size(); ++i) {
            const RoadTile& tile = road_[i];
            const bool last = i + 1 == road_.size();
            // A short tile at the very end has no next tile to jump to, so it gives no jump.
            if (tile.end == 0 && last) continue;
            // A long note from 1000 to 1500 ms followed by a tile at 2200 gives a jump of 0.5 s
            // and a roll of 0.7 s. A short note at 1000 would jump straight to 2200, which takes
            // 1.2 s.
            const float landing = tile.end != 0 ? tile.end : road_[i + 1].start;
            const double jump = Seconds(landing) - Seconds(tile.start);
            jumps_.push_back(jump);
            if (jump < limits_.minJump - kTolerance)
                Add(tile.start, Reason::JumpTooShort, "jump of " + Fixed(jump, 3) + minimum);
            if (tile.end == 0 || last) continue;
            const double roll = Seconds(road_[i + 1].start) - Seconds(tile.end);
            if (roll < limits_.minJump - kTolerance)
                Add(tile.end, Reason::LongRoadTooShort, "long road of " + Fixed(roll, 3) + minimum);
        }
    }

    std::vector<Demand> Demands() const {
        std::vector<Demand> demands;
        // The first tile is taken off from the start road and a tile after a long note from
        // its long road: neither is landed on.
        for (std::size_t i = 1; i < road_.size(); ++i) {
            if (road_[i - 1].end != 0) continue;
            const RoadTile& tile = road_[i];
            const double at = Seconds(tile.start);
            // The ball rests on the tile from its landing until it takes off again.
            demands.push_back({Demand::Kind::Landing, at - Geo::kEarlyLanding, at,
                               LandingRange(tile, rows_), Geo::TileX(rows_[tile.row].Line),
                               tile.start, tile.row, rows_[tile.row].IsHit == kSlidingTile});
        }
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const MusicNoteData& row = rows_[i];
            if (IsRoad(row.IsHit)) continue;
            const double x = Geo::ItemX(row.Line);
            const double at = Seconds(row.StartTime);
            // A barrier is judged at a single instant, and its span is the range to stay out of.
            if (row.IsHit == kBarrier) {
                demands.push_back({Demand::Kind::Barrier,
                                   at,
                                   at,
                                   {x - Geo::kBarrierRange, x + Geo::kBarrierRange},
                                   x,
                                   row.StartTime,
                                   i});
                continue;
            }
            // A long gem is ridden from its start to its end.
            const double to =
                row.IsHit == kGem && row.EndTime > row.StartTime ? Seconds(row.EndTime) : at;
            demands.push_back({Demand::Kind::Item,
                               at,
                               to,
                               {x - Geo::kItemRange, x + Geo::kItemRange},
                               x,
                               row.StartTime,
                               i,
                               row.IsHit == kSlidingGem});
        }
        // CheckReach walks this list with an index that only moves forward, so it must be ordered
        // by `from`. A landing begins kEarlyLanding before its tile and can therefore come ahead
        // of an item from an earlier row.
        std::stable_sort(demands.begin(), demands.end(), [](const Demand& a, const Demand& b) {
            return a.from != b.from ? a.from < b.from : a.row < b.row;
        });
        return demands;
    }

    // The part of a demand's range the ball must keep to.
    Span Inside(const Demand& demand) const {
        // The margin comes off both ends: a span from x - r to x + r shrinks to x - r + margin and
        // x + r - margin. A sliding note loses more, by the distance it travels in the
        // early-landing window plus a frame, because the span is fixed while the note moves.
        const double keep =
            limits_.margin +
            (demand.sliding ? limits_.slideSpeed * (Geo::kEarlyLanding + kFrame) : 0.0);
        return {std::max(-Geo::kWall, demand.span.lo + keep),
                std::min(Geo::kWall, demand.span.hi - keep)};
    }

    // Steering is off for a pause at every split.
    static std::vector<Span> Pauses(const std::vector<MusicNoteData>& rows,
                                    const PlayLimits& limits, std::optional<int> splitItem) {
        std::vector<Span> pauses;
        for (const MusicNoteData& row : rows) {
            // Without a split code the list stays empty and steering is never interrupted.
            if (!splitItem || row.IsHit != *splitItem) continue;
            const double at = Seconds(row.StartTime);
            // These spans hold seconds, not lateral positions.
            pauses.push_back({at - limits.splitEarly, at + limits.splitPause + kFrame});
        }
        return pauses;
    }

    // How long of `from` to `to` the ball can be steered.
    double Steerable(double from, double to) const {
        // Each pause takes away its overlap with the interval: 1.0 to 1.5 s with a pause from 1.2
        // to 1.4 leaves 0.3 s. The clamps keep a pause outside the interval from adding time, and
        // overlapping pauses from taking the total below zero.
        double time = std::max(0.0, to - from);
        for (const Span& pause : pauses_)
            time -= std::max(0.0, std::min(to, pause.hi) - std::max(from, pause.lo));
        return std::max(0.0, time);
    }

    // Sweeps the distinct start and end times of the demands. At each one the set grows by the
    // distance the ball can be steered since the last, is cut to the demands still held, then to
    // those that begin, and finally loses the barriers. The order matters: Pass must see landings
    // that begin at the same moment, and demands are released only afterwards, so they still bind
    // at their own end.
    void CheckReach() {
        const std::vector<Demand> demands = Demands();
        std::vector<double> moments;
        for (const Demand& demand : demands) {
            moments.push_back(demand.from);
            moments.push_back(demand.to);
        }
        std::sort(moments.begin(), moments.end());
        moments.erase(std::unique(moments.begin(), moments.end()), moments.end());

        // The ball starts on the road centre at time 0.
        LateralSet reach = LateralSet::Of(0, 0);
        double previous = 0;
        // Points into `demands`, which must not change during the sweep.
        std::vector<const Demand*> holding;
        std::size_t next = 0;
        for (const double moment : moments) {
            reach.Grow(limits_.fingerSpeed * Steerable(previous, moment), -Geo::kWall, Geo::kWall);
            for (const Demand* demand : holding) {
                const Span inside = Inside(*demand);
                reach.Intersect(inside.lo, inside.hi);
            }
            std::vector<const Demand*> barriers;
            // Exact comparison works because the moments are copies of these very values, so each
            // demand is picked up at its own start.
            for (; next < demands.size() && demands[next].from == moment; ++next) {
                const Demand& demand = demands[next];
                if (demand.kind == Demand::Kind::Barrier) {
                    barriers.push_back(&demand);
                    continue;
                }
                Enter(demand, reach);
                holding.push_back(&demand);
            }
            if (!barriers.empty()) Pass(barriers, holding, reach);
            // An item without length is dropped in the same pass that entered it; a landing or
            // long gem holds until its end.
            std::erase_if(holding, [moment](const Demand* demand) { return demand->to <= moment; });
            previous = moment;
        }
    }

    // The ball has to be within the demand's range from now on.
    void Enter(const Demand& demand, LateralSet& reach) {
        const Span inside = Inside(demand);
        // The cut is made on a copy and replaced by the demand's own range if nothing is left. One
        // missed demand then gives one issue, and later ones are judged from a usable position.
        LateralSet kept = reach;
        kept.Intersect(inside.lo, inside.hi);
        if (kept.Empty()) {
            const bool landing = demand.kind == Demand::Kind::Landing;
            Add(demand.time, landing ? Reason::LandingOutOfReach : Reason::ItemOutOfReach,
                std::string(landing ? "landing on the tile" : "item") +
                    " at x = " + Fixed(demand.x, 2) + " is out of reach");
            // Go on from where the ball would have had to be.
            kept = LateralSet::Of(inside.lo, inside.hi);
        }
        reach = std::move(kept);
    }

    // The ball has to avoid every barrier judged now.
    void Pass(const std::vector<const Demand*>& barriers, const std::vector<const Demand*>& holding,
              LateralSet& reach) {
        // `road` is what the barriers leave free at all, `kept` what they leave of the positions
        // within reach. Having both tells a wall across the road from a gap the ball cannot get
        // to.
        LateralSet road = LateralSet::Of(-Geo::kWall, Geo::kWall);
        LateralSet kept = reach;
        for (const Demand* barrier : barriers) {
            // Barriers are widened by the margin, where Inside narrows.
            road.Remove(barrier->span.lo - limits_.margin, barrier->span.hi + limits_.margin);
            kept.Remove(barrier->span.lo - limits_.margin, barrier->span.hi + limits_.margin);
        }
        const Demand& first = *barriers.front();
        // A width of zero counts as blocked, so a single free point is no gap. The reach then
        // stays as it was before the barriers.
        if (road.WidestSpan() <= 0) {
            Add(first.time, Reason::BarrierWall, "barriers block the whole road");
            return;
        }
        if (kept.Empty()) {
            // A landing that ends at this very moment is still in `holding`, so a barrier at its
            // take-off counts as on the landing. The message names the first barrier even if
            // several together close the way.
            const bool onTile = std::any_of(holding.begin(), holding.end(), [](const Demand* d) {
                return d->kind == Demand::Kind::Landing;
            });
            Add(first.time, onTile ? Reason::BarrierOnLanding : Reason::BarrierOnPath,
                "barrier at x = " + Fixed(first.x, 2) + " covers the only reachable " +
                    (onTile ? "landing" : "path"));
            // Go on from the free parts of the road, even those outside the ranges still held;
            // CheckReach cuts to the ranges that continue at the next moment.
            kept = std::move(road);
        }
        reach = std::move(kept);
    }

    void Count() {
        ChartChecker::Stats& stats = result_.stats;
        stats.rows = rows_.size();
        stats.tiles = road_.size();
        for (const RoadTile& tile : road_) {
            stats.longNotes += tile.end != 0 ? 1 : 0;
            stats.sideTiles += tile.sides.size();
            // The kind is read from the tile's own row; side rows add to sideTiles only.
            stats.slidingTiles += rows_[tile.row].IsHit == kSlidingTile ? 1 : 0;
            stats.colourTiles += rows_[tile.row].IsHit == kColourTile ? 1 : 0;
        }
        for (const MusicNoteData& row : rows_) {
            if (IsRoad(row.IsHit)) continue;
            if (row.IsHit == kBarrier) {
                ++stats.barriers;
                continue;
            }
            ++stats.items;
            // Codes without an item record are counted as well.
            ++stats.itemsByCode[row.IsHit];
            stats.longItems += row.IsHit == kGem && row.EndTime > row.StartTime ? 1 : 0;
        }
        // Jumps onto long roads are included, the time rolled along them is not. Without a jump,
        // minJump keeps its 0.
        if (!jumps_.empty()) stats.minJump = *std::min_element(jumps_.begin(), jumps_.end());
    }

    const std::vector<MusicNoteData>& rows_;
    const std::set<int>& itemCodes_;
    const PlayLimits& limits_;
    const std::vector<RoadTile> road_;
    const std::vector<Span> pauses_;
    std::vector<double> jumps_;
    ChartChecker::Report result_;
};

}  // namespace

ChartChecker::Report ChartChecker::Check(const std::vector<MusicNoteData>& rows,
                                         const std::set<int>& itemCodes, const PlayLimits& limits,
                                         std::optional<int> splitItem) {
    return Inspection(rows, itemCodes, limits, splitItem).Run();
}

std::string ChartChecker::FormatTime(float ms) {
    // Three decimals guarantee a point where the trimming of zeros stops: 2000.000 becomes "2000."
    // and then "2000", while 1234.500 becomes "1234.5".
    std::string text = Fixed(ms, 3);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " ms";
}

}  // namespace cadence::chartgen
