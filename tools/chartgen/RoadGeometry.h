#pragma once

#include <cmath>

#include "gameplay/chart/RoadLayout.h"

namespace cadence::chartgen {

// The game's road layout (gameplay/RoadLayout.h) in the planner's double precision, with the
// inverse placements the charts are written with.
struct RoadGeometry {
    static constexpr int kCentreLine = road::kCentreLine;
    static constexpr double kWall = road::kWall;
    static constexpr double kTileRange = road::kTileHalfWidth;
    static constexpr double kPairHalfOffset = road::kPairHalfOffset;
    static constexpr double kItemRange = road::kItemRange;
    static constexpr double kBarrierRange = road::kBarrierRange;
    static constexpr double kEarlyLanding = road::kEarlyLanding;
    // Line codes between neighbouring tile lanes: three lanes (-1, 0, +1) fill the road and
    // two neighbours form a pair the game judges as one.
    static constexpr int kLaneLines = 154;

    static double TileX(int line) { return road::TileX(line); }
    static double ItemX(int line) { return road::ItemX(line); }
    static int TileLine(double x) {
        return kCentreLine + static_cast<int>(std::lround(x * 3 / road::kTileScale));
    }
    static int ItemLine(double x) {
        return kCentreLine + static_cast<int>(std::lround(x * 3 / road::kItemScale));
    }
};

}  // namespace cadence::chartgen
