#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>

#include "platform/text/TextLayout.h"
#include "platform/text/TextStyle.h"
#include "platform/ui/Graphic.h"

namespace cadence {

// How a text is set off from what lies behind it.
enum class TextEffect {
    None = 0,
    Shadow = 1,   // one copy in effectColor, moved by effectDistance
    Outline = 2,  // copies in effectColor all around, effectDistance away
};

// A label: UTF-8 text in reading order, laid out in its rectangle by the engine's
// TextLayouter and drawn from the glyph atlas, tinted by `color`. Sizes are canvas units;
// glyphs are rasterised at the screen's resolution. The layout is kept until the text, a
// layout field, the rectangle or the screen scale changes, so an unchanged label only
// copies its quads each frame.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32.0f;
    bool bestFit = false;  // shrink from maxSize towards minSize until the text fits
    float minSize = 10.0f;
    float maxSize = 40.0f;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::string language;  // BCP 47; picks the CJK face for Han (see TextStyle)
    TextEffect effect = TextEffect::None;
    glm::vec4 effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 effectDistance{1.0f, -1.0f};

    // The layout fields as a style, in canvas units.
    TextStyle style() const;
    // The size the text wants in canvas units: its widest line unwrapped, and the height of
    // its lines when wrapped at the current width (so a screen can tell a text wider than
    // its frame).
    float preferredWidth() const;
    float preferredHeight() const;
    // The current layout, in pixels at `pixelScale` pixels per canvas unit; made anew only
    // when something it depends on changed. Empty without a TextLayouter.
    const TextLayout& LayoutFor(glm::vec2 size, float pixelScale) const;
    // How many layouts this label has made (a steady label makes none per frame).
    std::size_t layoutsMade() const { return layoutsMade_; }

    void Fill(const UiFillContext& context) const override;

private:
    float pixelScale() const;
    void FillQuads(const UiFillContext& context, const TextLayout& layout, float scale,
                   glm::vec2 offset, glm::vec4 tint) const;

    struct Cache {
        std::string text;
        TextStyle style;
        glm::vec2 box{-1.0f};
        std::uint64_t atlasGeneration = 0;
        TextLayout layout;
    };
    mutable Cache cache_;
    mutable std::size_t layoutsMade_ = 0;
};

}  // namespace cadence
