/*
 * Computes rectangles and matrices on request from the anchors, pivot, offsets and parent chain.
 * RectIn gives the size, LocalPivotPosition the place, and LocalMatrix joins that place with the
 * Transform's rotation and scale. The walk upward ends at an object with its own Canvas, which
 * takes its size from that canvas, or at one whose parent has no RectTransform. The screen
 * conversions add the canvas's scale factor on top.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"

namespace cadence {

glm::vec2 TransformPoint(const glm::mat3& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

UiRect TransformBounds(const glm::mat3& m, const UiRect& r) {
    // All four corners are mapped because under rotation any of them can be the outermost.
    const glm::vec2 corners[] = {TransformPoint(m, r.min), TransformPoint(m, {r.max.x, r.min.y}),
                                 TransformPoint(m, r.max), TransformPoint(m, {r.min.x, r.max.y})};
    // Starting from a real corner keeps the origin out of the bounds when the rectangle lies
    // elsewhere.
    UiRect out{corners[0], corners[0]};
    for (const glm::vec2& c : corners) {
        out.min = glm::min(out.min, c);
        out.max = glm::max(out.max, c);
    }
    return out;
}

RectTransform* RectTransform::parent() const {
    // Only the direct parent is asked: if it has no RectTransform the result is null, even when
    // one sits higher up.
    GameObject* up = gameObject().parent();
    return up ? up->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (GameObject* o = &gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

UiRect RectTransform::parentRect() const {
    const RectTransform* up = parent();
    return up ? up->rect() : UiRect{};
}

const Canvas* RectTransform::ownCanvas() const {
    const GameObject& o = gameObject();
    // A null result is remembered as well, so objects without a canvas also skip the component
    // search until their components change.
    if (canvasVersion_ != o.componentsVersion()) {
        canvasVersion_ = o.componentsVersion();
        canvas_ = o.GetComponent<Canvas>();
    }
    return canvas_;
}

UiRect RectTransform::rect() const {
    return ownCanvas() ? RectIn({}) : RectIn(parentRect());
}

UiRect RectTransform::RectIn(const UiRect& parentRect) const {
    const Canvas* own = ownCanvas();
    // With a parent 400 wide, anchors 0.25 and 0.75 and a delta of -20, the width is 400 * 0.5 -
    // 20 = 180; a pivot of 0.5 then puts the edges at -90 and 90. On a canvas's own object the
    // parent and anchors play no part.
    const glm::vec2 size =
        own ? own->size() : parentRect.size() * (anchorMax - anchorMin) + sizeDelta;
    const glm::vec2 min = -pivot * size;
    return {min, min + size};
}

void RectTransform::SetSize(glm::vec2 size) {
    // Solves RectIn's size formula for the delta, so the anchors stay as they are. It does not
    // resize an object with its own Canvas, whose size comes from there.
    sizeDelta = size - parentRect().size() * (anchorMax - anchorMin);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    glm::vec2 full = rect().size();
    full[axis] = size;
    SetSize(full);
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (1.0f - pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
    // Moves one corner and keeps the other still. With pivot 0.5, delta 100 and position 0,
    // raising the lower offset from -50 to -30 gives delta 80 and position 10, so the upper offset
    // stays at 50.
    const glm::vec2 change = offset - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (1.0f - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
    const glm::vec2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

void RectTransform::Stretch() {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(0.0f);
}

glm::vec2 RectTransform::LocalPivotPosition(const UiRect& parentRect) const {
    const glm::vec2 lo = parentRect.min + parentRect.size() * anchorMin;
    const glm::vec2 hi = parentRect.min + parentRect.size() * anchorMax;
    // The pivot picks a point between the anchors; when they coincide it drops out and the
    // position counts from that single point.
    return lo + (hi - lo) * pivot + anchoredPosition;
}

glm::mat3 RectTransform::LocalMatrix(const UiRect& parentRect) const {
    const Transform& t = transform();
    // The rotation about the screen's normal: where the object's x axis points.
    const glm::vec3 x = t.localRotation() * glm::vec3(1, 0, 0);
    const float angle = std::atan2(x.y, x.x);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 scale(t.localScale());
    const glm::vec2 at = LocalPivotPosition(parentRect);
    // The columns are the scaled, rotated x and y axes and the pivot's position. Own space has the
    // pivot at its origin, so scale and rotation act around it.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0),
                     glm::vec3(-s * scale.y, c * scale.y, 0), glm::vec3(at, 1));
}

glm::mat3 RectTransform::LocalToCanvas() const {
    if (const Canvas* own = ownCanvas()) {
        glm::mat3 m(1.0f);
        // Moves the origin from the pivot to the lower-left corner: an 800x600 canvas with a
        // centred pivot is shifted by (400, 300).
        m[2] = glm::vec3(pivot * own->size(), 1.0f);
        return m;
    }
    const RectTransform* up = parent();
    return up ? up->LocalToCanvas() * LocalMatrix(up->rect()) : LocalMatrix(UiRect{});
}

glm::mat3 RectTransform::LocalToScreen() const {
    const Canvas* on = canvas();
    // Without a canvas, one unit counts as one pixel.
    const float scale = on ? on->scaleFactor() : 1.0f;
    glm::mat3 m(1.0f);
    m[0][0] = m[1][1] = scale;
    return m * LocalToCanvas();
}

UiRect RectTransform::CanvasRect() const {
    return TransformBounds(LocalToCanvas(), rect());
}

UiRect RectTransform::ScreenRect() const {
    return TransformBounds(LocalToScreen(), rect());
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
    // The matrix must be invertible, so the scales up the chain must not be zero.
    return TransformPoint(glm::inverse(LocalToScreen()), screen);
}

std::size_t RectTransform::GetSiblingIndex() const {
    return gameObject().siblingIndex();
}

void RectTransform::SetSiblingIndex(std::size_t index) {
    gameObject().SetSiblingIndex(index);
}

void RectTransform::SetAsLastSibling() {
    gameObject().SetSiblingIndex(SIZE_MAX);
}

}  // namespace cadence
