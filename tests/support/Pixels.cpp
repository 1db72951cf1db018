/*
 * Averages the colour of a pixel block, leaving alpha out; an empty block gives black instead of
 * dividing by zero.
 */
#include "tests/support/Pixels.h"

#include <cstddef>

namespace cadence::test {

Rgb MeanColor(const std::vector<std::uint8_t>& rgba, int width, int x0, int y0, int x1, int y1) {
    Rgb sum;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            // At width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
            const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
            sum.r += rgba[i];
            sum.g += rgba[i + 1];
            sum.b += rgba[i + 2];
        }
    return n ? Rgb{sum.r / n, sum.g / n, sum.b / n} : Rgb{};
}

}  // namespace cadence::test
