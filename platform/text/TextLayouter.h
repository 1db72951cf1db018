#pragma once

#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextShaper.h"
#include "platform/text/TextStyle.h"

namespace cadence {

class FontSet;
class LineBreaker;
class Resources;

// Lays UTF-8 text out in boxes: one face per run of script, shaping and bidirectional order,
// line breaking by the rules of each script, alignment and best fit, with every glyph
// rasterised once into the shared atlas. Texts come in logical (reading) order. The fonts are
// read from the resources on the first layout; without them every layout is empty (the
// error says which font is missing).
class TextLayouter : public CurrentInstance<TextLayouter> {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    explicit TextLayouter(const Resources& resources);
    ~TextLayouter();

    // The text in a box of `box` pixels (width, height): lines wrap at the width when the
    // style wraps; `fits` tells whether the lines stay inside the box.
    TextLayout Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box);
    // The same in place of `layout`, reusing its memory: a label laying out a text no longer
    // than ones it had before allocates nothing.
    void Layout(std::string_view utf8, const TextStyle& style, glm::vec2 box, TextLayout& layout);
    // The size the text wants: its widest line and the height of its lines, at the style's
    // size (best fit: its largest), wrapping at `wrapWidth` when the style wraps.
    glm::vec2 PreferredSize(std::string_view utf8, const TextStyle& style,
                            float wrapWidth = kUnbounded);

    GlyphAtlas& atlas() { return atlas_; }
    const GlyphAtlas& atlas() const { return atlas_; }
    // The faces, or null when they could not be read.
    const FontSet* fonts();

private:
    struct Line {
        std::vector<ShapedGlyph> glyphs;  // visual order
        int width = 0;                    // 1/64 pixel
    };
    // The lines of a text. Lines past `count` keep their glyph vectors for the next text.
    struct Lines {
        std::vector<Line> storage;
        std::size_t count = 0;
        float lineHeight = 0.0f;
        float ascent = 0.0f;
        float widest = 0.0f;
        std::span<const Line> lines() const { return {storage.data(), count}; }
        Line& Add();
        glm::vec2 size() const;
    };

    // The text's lines, in scratch kept until the next call.
    const Lines& Arrange(std::string_view utf8, const TextStyle& style, int pixelSize,
                         float maxWidth);
    void ArrangeParagraph(std::string_view paragraph, const TextStyle& style, float maxWidth,
                          Lines& out);
    static bool Fits(const Lines& lines, glm::vec2 box);
    int BestFitSize(std::string_view utf8, const TextStyle& style, glm::vec2 box);
    const AtlasGlyph& Rasterised(const ShapedGlyph& glyph, int pixelSize);

    const Resources& resources_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<LineBreaker> breaker_;
    // Scratch reused by every layout, so laying out allocates only when a text is longer
    // than any before it.
    TextShaper shaper_;
    Lines lines_;
    std::vector<FontRun> runs_;
    std::vector<FontRun> lineRuns_;
    std::vector<ShapedGlyph> paragraphGlyphs_;
    std::vector<int> prefix_;
    std::vector<bool> clusterStart_;
    std::vector<std::size_t> breaks_;
    bool fontsTried_ = false;
    GlyphAtlas atlas_;
};

}  // namespace cadence
