#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/FontSet.h"

namespace cadence {

// One glyph of shaped text. Advances and offsets are in 1/64 pixel; `cluster` is the byte
// offset of the first character the glyph draws.
struct ShapedGlyph {
    FontFace* face = nullptr;
    std::uint32_t index = 0;
    int xAdvance = 0;
    int xOffset = 0;
    int yOffset = 0;
    std::uint32_t cluster = 0;
};

// Shapes one line of text with HarfBuzz and orders it with FriBidi: Arabic letters join,
// marks stack, and right-to-left runs come out in the order they are drawn, left to right.
// (libraqm does the same in one call, but builds HarfBuzz's fonts anew for every text, which
// costs more than the shaping; here each face keeps its own.)
class TextShaper {
public:
    // The line's glyphs in visual order. `utf8` is in logical (reading) order and holds no
    // line break; `runs` cover it (offsets into it); `rightToLeft` is the direction of the
    // paragraph it belongs to. Faces must already have their pixel size.
    static std::vector<ShapedGlyph> Shape(std::string_view utf8, std::span<const FontRun> runs,
                                          bool rightToLeft, std::string_view language);
    // Direction of a paragraph from its first letter with a strong direction (left to right
    // when it has none).
    static bool IsRightToLeft(std::string_view utf8);
};

}  // namespace cadence
