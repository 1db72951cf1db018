#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "platform/Fillable.h"
#include "platform/ui/Graphic.h"

namespace cadence {

struct UiSprite;

// A picture from a sprite atlas (or a plain coloured rectangle without one), tinted by
// `color`.
//  - Simple: the sprite stretched over the rectangle (or fitted inside it, centred, with
//    `preserveAspect`).
//  - Sliced: nine-slice; the `border` (sprite pixels: left, bottom, right, top) keeps its
//    size and the middle stretches. Borders are `pixelsPerUnit` sprite pixels per canvas
//    unit, and shrink together when the rectangle is smaller than they are.
//  - Filled: only `fillAmount` (0..1) of the picture, cut horizontally (from the left, or
//    the right with fillOrigin 1), vertically (from the bottom, or the top with 1) or as a
//    sweep around the centre (starting at the bottom, right, top or left for fillOrigin
//    0..3, clockwise unless `fillClockwise` is false): progress bars and download rings.
class Image : public Graphic, public Fillable {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    std::string atlas;
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    glm::vec4 border{0.0f};
    float pixelsPerUnit = 1.0f;

    // The fill a decoration drives; it shows only with type Filled.
    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float amount) override { fillAmount = amount; }

    void SetSprite(std::string_view atlasName, std::string_view spriteName);
    // The sprite named by `atlas` and `sprite`, or null (a plain rectangle).
    const UiSprite* resolvedSprite() const;
    // Sizes the rectangle to the sprite's pixels (over pixelsPerUnit).
    void SetNativeSize();

    void Fill(const UiFillContext& context) const override;

private:
    // The last lookup, kept while the names stay the same (the atlases outlive images).
    struct SpriteCache {
        std::string atlas;
        std::string sprite;
        const UiSprite* found = nullptr;
    };

    void FillSimple(const UiFillContext& context, const UiSprite* s) const;
    void FillSliced(const UiFillContext& context, const UiSprite* s) const;
    void FillLinear(const UiFillContext& context, const UiSprite* s) const;
    void FillRadial(const UiFillContext& context, const UiSprite* s) const;

    mutable SpriteCache cache_;
};

}  // namespace cadence
