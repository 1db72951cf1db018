#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/Crypto.h"

namespace cadence {

// Conversion between the game's UTF-8 text and UTF-16 little-endian bytes, the text encoding
// some content formats use. Malformed input is never dropped silently: each broken sequence
// becomes one U+FFFD, so the rest of the text survives.
class Utf16 {
public:
    static Bytes EncodeLE(std::string_view utf8);
    static std::string DecodeLE(std::span<const std::uint8_t> bytes);
};

}  // namespace cadence
