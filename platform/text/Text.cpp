/*
 * Lays a label out in pixels, keeps the result and draws it as textured rectangles in canvas
 * units. Fill asks LayoutFor for the layout at the screen's scale, then hands it to FillQuads once
 * per copy, effect copies before the text itself. The cache is mutable so that const drawing can
 * refresh it, and the returned layout is overwritten by a later LayoutFor with other inputs.
 */
#include "platform/text/Text.h"

#include "platform/text/TextLayouter.h"
#include "platform/ui/RectTransform.h"

namespace cadence {

TextStyle Text::style() const {
    TextStyle style;
    style.fontSize = fontSize;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    style.horizontal = horizontalAlign;
    style.vertical = verticalAlign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.language = language;
    return style;
}

float Text::pixelScale() const {
    const RectTransform* rect = rectTransform();
    // The first column is where one unit along x lands on screen, so its length is the pixels per
    // unit even when the label is rotated.
    const float scale = rect != nullptr ? glm::length(glm::vec2(rect->LocalToScreen()[0])) : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

float Text::preferredWidth() const {
    if (!TextLayouter::HasCurrent()) return 0.0f;
    TextStyle unwrapped = style();
    unwrapped.wrap = false;
    return TextLayouter::Current().PreferredSize(text, unwrapped).x;
}

float Text::preferredHeight() const {
    if (!TextLayouter::HasCurrent()) return 0.0f;
    const RectTransform* rect = rectTransform();
    // Without a rectangle the width is unbounded, and only newlines start new lines.
    const float width = rect != nullptr ? rect->size().x : TextLayouter::kUnbounded;
    return TextLayouter::Current().PreferredSize(text, style(), width).y;
}

const TextLayout& Text::LayoutFor(glm::vec2 size, float scale) const {
    if (!TextLayouter::HasCurrent()) {
        cache_.layout = {};
        return cache_.layout;
    }
    TextLayouter& layouter = TextLayouter::Current();
    // Sizes and box go to pixels together: at scale 2, a 32 unit font in a 200 unit wide box is
    // laid out as 64 pixels in 400. Line spacing is a factor and stays as it is.
    TextStyle pixels = style();
    pixels.fontSize *= scale;
    pixels.minSize *= scale;
    pixels.maxSize *= scale;
    const glm::vec2 box = size * scale;
    if (cache_.box != box || cache_.atlasGeneration != layouter.atlas().generation() ||
        cache_.style != pixels || cache_.text != text) {
        layouter.Layout(text, pixels, box, cache_.layout);
        cache_.text = text;
        cache_.style = std::move(pixels);
        cache_.box = box;
        cache_.atlasGeneration = cache_.layout.atlasGeneration;
        ++layoutsMade_;
    }
    return cache_.layout;
}

void Text::FillQuads(const UiFillContext& context, const TextLayout& layout, float scale,
                     glm::vec2 offset, glm::vec4 tint) const {
    const auto& pages = TextLayouter::Current().atlas().pages();
    const glm::vec2 topLeft{context.rect.min.x + offset.x, context.rect.max.y + offset.y};
    // With the top edge at 100 and a scale of 2, a quad from y 10 to 30 covers 85 to 95 in own
    // space.
    for (const GlyphQuad& q : layout.quads) {
        // Layout pixels run down from the top-left corner; own space runs up.
        const UiRect local{{topLeft.x + q.min.x / scale, topLeft.y - q.max.y / scale},
                           {topLeft.x + q.max.x / scale, topLeft.y - q.min.y / scale}};
        context.AddRect(pages[static_cast<std::size_t>(q.page)].texture, local,
                        UiRect{q.uvMin, q.uvMax}, tint);
    }
}

void Text::Fill(const UiFillContext& context) const {
    if (text.empty()) return;
    const float scale = context.pixelScale() > 0.0f ? context.pixelScale() : 1.0f;
    const TextLayout& layout = LayoutFor(context.rect.size(), scale);
    // This also covers a missing layouter, whose layout is empty, so FillQuads can call Current()
    // without asking.
    if (layout.quads.empty()) return;
    const glm::vec4 tint = drawColor();
    glm::vec4 behind = effectColor;
    // The effect fades with the text: alpha 0.5 under a half transparent tint gives 0.25.
    behind.a *= tint.a;
    if (effect == TextEffect::Shadow) FillQuads(context, layout, scale, effectDistance, behind);
    if (effect == TextEffect::Outline) {
        // The steps below carry the signs, so only the size of the distance matters here.
        const glm::vec2 d = glm::abs(effectDistance);
        for (const glm::vec2 step :
             {glm::vec2{-1, -1}, glm::vec2{0, -1}, glm::vec2{1, -1}, glm::vec2{-1, 0},
              glm::vec2{1, 0}, glm::vec2{-1, 1}, glm::vec2{0, 1}, glm::vec2{1, 1}})
            FillQuads(context, layout, scale, step * d, behind);
    }
    FillQuads(context, layout, scale, glm::vec2(0.0f), tint);
}

}  // namespace cadence
