#pragma once

#include <cstdint>

namespace cadence::road {

// The road across: where chart lanes land and how near the ball must be to each kind of
// note. The game judges with these and the chart tools check charts with them, so both read
// them from here. Lateral positions are world x, 0 at the road centre.
constexpr int kCentreLine = 256;  // the chart's Line code of the road centre
constexpr float kTileScale = 0.022f;
constexpr float kItemScale = 0.025f;
// The ball's carrier never leaves [-kWall, kWall]; sliding tiles turn at it.
constexpr float kWall = 1.7f;
// A single tile takes a landing strictly within this distance of its centre; a side tile
// sits this far from the tile beside it.
constexpr float kTileHalfWidth = 1.13f;
// A pair of side-by-side tiles takes a landing within kWall of its middle, which lies this
// far left of the right tile.
constexpr float kPairHalfOffset = 0.565f;
constexpr float kItemRange = 1.0f;
constexpr float kBarrierRange = 0.7f;
// A jump ends, and its landing is judged, this long before the tile's time.
constexpr float kEarlyLanding = 0.05f;

// World x of a chart Line shown as a tile / as an item, in the game's own float arithmetic.
// The offset from the centre is taken in 64 bits: any 32-bit Line has one.
constexpr float TileX(int line) {
    return static_cast<float>(std::int64_t{line} - kCentreLine) * kTileScale / 3.0f;
}
constexpr float ItemX(int line) {
    return static_cast<float>(std::int64_t{line} - kCentreLine) * kItemScale / 3.0f;
}

}  // namespace cadence::road
