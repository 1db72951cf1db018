/*
 * Turns pairs of hex digits into bytes, high digit first; an empty string gives no bytes, and any
 * other character throws.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cadence::test {

// Bytes from hexadecimal digits (either case), for writing known-answer vectors.
inline std::vector<std::uint8_t> Unhex(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        throw std::invalid_argument("not a hex digit: " + std::string(1, c));
    };
    // Checked first because the loop reads two digits at a time and would index past the end of an
    // odd string.
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits");
    std::vector<std::uint8_t> out;
    out.reserve(hex.size() / 2);
    // "a7" gives 10 * 16 + 7 = 167.
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    return out;
}

}  // namespace cadence::test
