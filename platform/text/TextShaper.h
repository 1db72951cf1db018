#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontSet.h"

struct hb_buffer_t;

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
    TextShaper();
    ~TextShaper();
    TextShaper(const TextShaper&) = delete;
    TextShaper& operator=(const TextShaper&) = delete;

    // The line's glyphs in visual order, in place of what `glyphs` held. `utf8` is in logical
    // (reading) order and holds no line break; `runs` cover it (offsets into it);
    // `rightToLeft` is the direction of the paragraph it belongs to. Faces must already have
    // their pixel size. Once the shaper has seen a line as long, it allocates nothing.
    void ShapeInto(std::string_view utf8, std::span<const FontRun> runs, bool rightToLeft,
                   std::string_view language, std::vector<ShapedGlyph>& glyphs);
    // The same for a single line, with a shaper of its own.
    static std::vector<ShapedGlyph> Shape(std::string_view utf8, std::span<const FontRun> runs,
                                          bool rightToLeft, std::string_view language);
    // Direction of a paragraph from its first letter with a strong direction (left to right
    // when it has none).
    static bool IsRightToLeft(std::string_view utf8);

private:
    // A stretch of the line with one face, one script and one bidi level: what HarfBuzz
    // shapes in one go. Byte offsets into the line.
    struct Segment {
        std::size_t start = 0;
        std::size_t end = 0;
        FontFace* face = nullptr;
        std::uint32_t script = 0;  // hb_script_t
        std::int8_t level = 0;     // FriBidiLevel
    };

    void Decode(std::string_view utf8);
    void ResolveLevels(bool rightToLeft);
    void ResolveScripts();
    void VisualSegments(std::span<const FontRun> runs);

    // Scratch kept between lines so shaping reuses its memory.
    hb_buffer_t* buffer_ = nullptr;
    std::string language_;
    // FriBidi's characters, types, brackets and levels.
    std::vector<std::uint32_t> chars_;
    std::vector<std::size_t> offsets_;  // byte offset of each character, and the length last
    std::vector<std::uint32_t> types_;
    std::vector<std::uint32_t> brackets_;
    std::vector<std::int8_t> levels_;
    std::vector<std::uint32_t> scripts_;
    std::vector<Segment> segments_;
};

}  // namespace cadence
