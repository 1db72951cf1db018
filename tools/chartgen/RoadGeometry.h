#pragma once

#include <cmath>

namespace cadence::chartgen {

// Where the game puts chart notes across the road and how far from them the ball may be.
// Lateral positions are world x, 0 at the road centre.
struct RoadGeometry {
    static constexpr int kCentreLine = 256;
    // The ball's carrier never leaves [-kWall, kWall].
    static constexpr double kWall = 1.7;
    // A single tile takes a landing strictly within this distance of its centre.
    static constexpr double kTileRange = 1.13;
    // A pair of side-by-side tiles takes a landing within kWall of its middle, which lies
    // this far left of the right tile.
    static constexpr double kPairHalfOffset = 0.565;
    static constexpr double kItemRange = 1.0;
    static constexpr double kBarrierRange = 0.7;
    // Line codes between neighbouring tile lanes: three lanes (-1, 0, +1) fill the road and
    // two neighbours form a pair the game judges as one.
    static constexpr int kLaneLines = 154;
    // The ball is declared landed this long before the tile's time.
    static constexpr double kEarlyLanding = 0.05;

    // The game's own arithmetic: single precision, in this order.
    static double TileX(int line) { return static_cast<float>(line - kCentreLine) * 0.022f / 3; }
    static double ItemX(int line) { return static_cast<float>(line - kCentreLine) * 0.025f / 3; }
    static int TileLine(double x) {
        return kCentreLine + static_cast<int>(std::lround(x * 3 / 0.022));
    }
    static int ItemLine(double x) {
        return kCentreLine + static_cast<int>(std::lround(x * 3 / 0.025));
    }
};

}  // namespace cadence::chartgen
