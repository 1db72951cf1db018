#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace cadence {

// One glyph to draw: a rectangle in pixels from the top-left corner of the text's box
// (y grows downwards) and its place on a page of the glyph atlas.
struct GlyphQuad {
    int page = 0;
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    int line = 0;
    std::uint32_t glyph = 0;    // index in its face
    std::uint32_t cluster = 0;  // byte offset in the text of the first character it draws
};

// A text laid out in a box: the quads, left to right on each line, lines top to bottom.
struct TextLayout {
    std::vector<GlyphQuad> quads;
    glm::vec2 size{0.0f};   // the widest line by the height of all lines
    float fontSize = 0.0f;  // the size used (best fit's choice)
    int lineCount = 0;
    bool fits = true;                   // size within the box
    std::uint64_t atlasGeneration = 0;  // the quads point into this generation of the atlas
};

}  // namespace cadence
