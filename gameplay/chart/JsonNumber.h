#pragma once

#include <charconv>
#include <cstdlib>
#include <string>

namespace cadence {

// A single-precision value as the double with its shortest decimal form, so that reports
// show 2.2 rather than 2.200000047683716.
inline double ShortestDouble(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace cadence
