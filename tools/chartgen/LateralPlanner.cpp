#include "tools/chartgen/LateralPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "tools/chartgen/RoadGeometry.h"

namespace cadence::chartgen {
namespace {

using Geo = RoadGeometry;
using Role = SongEvents::Role;
using Tile = ChartPlan::Tile;

// The height of the melody as a position in [-1, 1]: the latest note of the first role that
// is playing, against the range that role covers in the song.
class Contour {
public:
    explicit Contour(const SongEvents& song) : reach_(2 * song.beatsPerBar * song.BeatSamples()) {
        for (const SongEvents::Event& event : song.events) {
            if (event.kind != SongEvents::Kind::Note) continue;
            for (std::size_t r = 0; r < kRoles.size(); ++r)
                if (event.role == kRoles[r])
                    voices_[r].notes.push_back({event.sample, event.pitch});
        }
        for (Voice& voice : voices_) {
            for (const Note& note : voice.notes) {
                voice.lowest = std::min(voice.lowest, note.pitch);
                voice.highest = std::max(voice.highest, note.pitch);
            }
        }
    }

    std::optional<double> At(std::int64_t sample) const {
        for (const Voice& voice : voices_) {
            const auto after =
                std::upper_bound(voice.notes.begin(), voice.notes.end(), sample,
                                 [](std::int64_t s, const Note& note) { return s < note.sample; });
            if (after == voice.notes.begin() || sample - std::prev(after)->sample > reach_)
                continue;
            if (voice.highest == voice.lowest) return 0.0;
            return 2.0 * (std::prev(after)->pitch - voice.lowest) / (voice.highest - voice.lowest) -
                   1.0;
        }
        return std::nullopt;
    }

private:
    struct Note {
        std::int64_t sample = 0;
        int pitch = 0;
    };
    struct Voice {
        std::vector<Note> notes;  // in time order
        int lowest = std::numeric_limits<int>::max();
        int highest = std::numeric_limits<int>::min();
    };
    static constexpr std::array<Role, 4> kRoles = {Role::Lead, Role::Arp, Role::Bass, Role::Chords};
    std::array<Voice, 4> voices_;
    std::int64_t reach_;
};

// The intended line: straight between landings, on the road centre before the first tile.
class BallLine {
public:
    explicit BallLine(const std::vector<Tile>& tiles) : tiles_(tiles) {}

    double At(std::int64_t sample) const {
        const auto after =
            std::upper_bound(tiles_.begin(), tiles_.end(), sample,
                             [](std::int64_t s, const Tile& tile) { return s < tile.sample; });
        if (after == tiles_.end()) return tiles_.empty() ? 0.0 : tiles_.back().ball;
        const double fromX = after == tiles_.begin() ? 0.0 : std::prev(after)->ball;
        const std::int64_t fromS = after == tiles_.begin() ? 0 : std::prev(after)->sample;
        const double f = static_cast<double>(sample - fromS) / (after->sample - fromS);
        return fromX + (after->ball - fromX) * f;
    }

private:
    const std::vector<Tile>& tiles_;
};

// The tile lane nearest to x: -1, 0 or +1 lanes from the centre.
int NearestLaneLine(double x) {
    const double lane =
        std::clamp(std::round(x / Geo::TileX(Geo::kCentreLine + Geo::kLaneLines)), -1.0, 1.0);
    return Geo::kCentreLine + static_cast<int>(lane) * Geo::kLaneLines;
}

// Where an item holds the line: a ridden long gem from the tile before it starts up to the
// first tile at or after its end, within kRideWander; the twin-ball split likewise over the
// pause in steering, exactly, so that nothing asks the ball to move while it cannot.
struct Ride {
    std::ptrdiff_t anchor = -1;  // tile index, -1 for the start road
    std::size_t until = 0;
    double wander = 0;
};

bool HoldsLine(const ChartPlan::Item& item) {
    return item.endSample != 0 || item.split;
}

std::vector<Ride> Rides(const SongEvents& song, const std::vector<Tile>& tiles,
                        const std::vector<ChartPlan::Item>& items) {
    std::vector<Ride> rides;
    for (const ChartPlan::Item& item : items) {
        if (!HoldsLine(item)) continue;
        const std::int64_t end = item.split
                                     ? item.sample + song.Samples(LateralPlanner::kSplitHoldSeconds)
                                     : item.endSample;
        Ride ride;
        ride.wander = item.split ? 0.0 : LateralPlanner::kRideWander;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            if (tiles[i].sample <= item.sample) ride.anchor = static_cast<std::ptrdiff_t>(i);
            if (tiles[i].sample >= end) {
                ride.until = i;
                break;
            }
            ride.until = i;
        }
        rides.push_back(ride);
    }
    return rides;
}

void PlaceTiles(const SongEvents& song, const DifficultyProfile& profile, ChartRandom& random,
                const std::vector<Ride>& rides, std::vector<Tile>& tiles) {
    const Contour contour(song);
    double previous = 0;
    std::int64_t previousSample = 0;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        Tile& tile = tiles[i];
        const double wobble = random.Between(-0.15, 0.15) * profile.spread;
        const double target =
            contour.At(tile.sample).value_or(previous / profile.spread) * profile.spread + wobble;
        double lo = -profile.spread;
        double hi = profile.spread;
        for (const Ride& ride : rides) {
            if (static_cast<std::ptrdiff_t>(i) <= ride.anchor || i > ride.until) continue;
            const double held = ride.anchor < 0 ? 0.0 : tiles[ride.anchor].ball;
            lo = std::max(lo, held - ride.wander);
            hi = std::min(hi, held + ride.wander);
        }
        // The ball starts on the road centre; from there it moves no faster than the design
        // speed and never more than one step per jump.
        double x = 0;
        if (i > 0) {
            const double step = std::min(
                profile.stepCap, profile.designSpeed * song.Seconds(tile.sample - previousSample));
            x = previous + std::clamp(target - previous, -step, step);
        }
        tile.ball = std::clamp(x, lo, hi);
        // Three tiles across take any landing; the ball's line needs no lane of its own.
        tile.line = tile.sides == 2 ? NearestLaneLine(tile.ball) : Geo::TileLine(tile.ball);
        previous = tile.ball;
        previousSample = tile.sample;
    }
}

}  // namespace

void LateralPlanner::Place(const SongEvents& song, const DifficultyProfile& profile,
                           ChartRandom& random, ChartPlan& plan) {
    const std::vector<Ride> rides = Rides(song, plan.tiles, plan.items);
    PlaceTiles(song, profile, random, rides, plan.tiles);
    const BallLine line(plan.tiles);
    std::size_t ride = 0;
    std::vector<const Ride*> splits;
    for (ChartPlan::Item& item : plan.items) {
        if (HoldsLine(item)) {
            const Ride& held = rides[ride++];
            item.x = held.anchor < 0 ? 0.0 : plan.tiles[held.anchor].ball;
            if (item.split) splits.push_back(&held);
            continue;
        }
        const double jitter = random.Between(-profile.itemJitter, profile.itemJitter);
        item.x = std::clamp(line.At(item.sample) + jitter, -Geo::kTileRange, Geo::kTileRange);
    }
    // Gems during a split sit on the held line itself.
    for (const Ride* split : splits) {
        const Tile& from = plan.tiles[static_cast<std::size_t>(split->anchor)];
        for (ChartPlan::Item& item : plan.items)
            if (item.sample > from.sample && item.sample <= plan.tiles[split->until].sample)
                item.x = from.ball;
    }
    for (ChartPlan::Barrier& barrier : plan.barriers) {
        const double ball = line.At(barrier.sample);
        // Beside the line on the roomier side.
        const double side = ball > 0.05 ? -1.0 : ball < -0.05 ? 1.0 : random.Chance(0.5) ? 1 : -1;
        barrier.xs = {ball + side * kBarrierClearance};
        const double other = ball - side * kBarrierClearance;
        if (barrier.gate && std::abs(other) <= Geo::kWall - 0.2) barrier.xs.push_back(other);
    }
}

}  // namespace cadence::chartgen
