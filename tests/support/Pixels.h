#pragma once

#include <cstdint>
#include <vector>

namespace cadence::test {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

// The mean colour of the block [x0, x1) x [y0, y1) of an RGBA picture `width` pixels wide
// (top row first), 0..255 per channel.
Rgb MeanColor(const std::vector<std::uint8_t>& rgba, int width, int x0, int y0, int x1, int y1);

}  // namespace cadence::test
