#pragma once

#include <glm/glm.hpp>
#include <span>

#include "platform/Component.h"
#include "platform/Fadable.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace cadence {

class RectTransform;

// Where and how a widget fills its geometry this frame: its own rectangle (pivot at the
// origin, canvas units), the map from that space to screen pixels, and the opacity of the
// canvas groups above it.
struct UiFillContext {
    UiDrawList& list;
    glm::mat3 toScreen;
    UiRect rect;
    float alpha = 1.0f;

    glm::vec2 ToScreen(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1)); }
    // Pixels per canvas unit along x (for glyphs rendered at screen resolution).
    float pixelScale() const { return glm::length(glm::vec2(toScreen[0])); }
    // A colour with the groups' opacity applied, as vertices carry it.
    glm::u8vec4 VertexColor(glm::vec4 color) const;
    // An axis-aligned rectangle of own space, with the matching part of the texture.
    void AddRect(const UiTexturePtr& texture, const UiRect& local, const UiRect& uv,
                 glm::vec4 color) const;
    // A convex polygon of own space (a triangle fan from its first corner).
    void AddFan(const UiTexturePtr& texture, std::span<const glm::vec2> local,
                std::span<const glm::vec2> uvs, glm::vec4 color) const;
};

// Base of everything the UI draws (images, texts). `color` tints the widget; buttons and
// toggles add a state tint on top without touching it. With `raycastTarget` the widget
// catches the pointer inside its rectangle, so whatever handles pointer events at or above
// it receives them.
class Graphic : public Component, public Fadable {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // color times the state tint: what the widget shows before the groups' opacity.
    glm::vec4 drawColor() const { return color * stateTint_; }
    void SetStateTint(glm::vec4 tint) { stateTint_ = tint; }
    glm::vec4 stateTint() const { return stateTint_; }

    float alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // Adds this widget's triangles to the frame.
    virtual void Fill(const UiFillContext& context) const = 0;
    // Whether a point of own space hits the widget (its rectangle unless overridden).
    virtual bool HitTest(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

private:
    glm::vec4 stateTint_{1.0f};
};

}  // namespace cadence
