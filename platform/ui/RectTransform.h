#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/ui/UiParts.h"
#include "platform/ui/UiRect.h"

namespace cadence {

class Canvas;
// Where a UI widget sits inside its parent's rectangle. The anchors are fractions of the
// parent's rectangle (min and max corner); equal anchors pin a point, different ones stretch.
// The pivot is a fraction of the widget's own rectangle: it is the point the anchored
// position places, and the centre of the object's rotation and scale (its Transform's z
// rotation and x/y scale apply, so tweens can spin and pulse widgets).
//
// Units are canvas units (see Canvas). The rectangle is computed on demand from the parent
// chain, so a change is seen at once.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    // Size minus the size the anchors span (for pinned anchors: the size itself).
    glm::vec2 sizeDelta{100.0f};

    // The widget's rectangle in its own space: the pivot is the origin.
    UiRect rect() const;
    // The same, given the parent's rectangle (walks that know it skip the parent chain).
    UiRect RectIn(const UiRect& parentRect) const;
    glm::vec2 size() const { return rect().size(); }
    // Sets the size along one axis (0 = x, 1 = y), whatever the anchors span.
    void SetSize(glm::vec2 size);
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Distances of the lower-left / upper-right corners from their anchors.
    glm::vec2 offsetMin() const;
    glm::vec2 offsetMax() const;
    void SetOffsetMin(glm::vec2 offset);
    void SetOffsetMax(glm::vec2 offset);
    // Anchors (0,0)-(1,1) with both offsets 0: the widget covers its parent.
    void Stretch();

    // The parent's rectangle (canvas size for a canvas root's children); empty at the top.
    UiRect parentRect() const;
    // The pivot's position in the parent's own space (parent pivot at the origin).
    glm::vec2 LocalPivotPosition(const UiRect& parentRect) const;
    // Own space -> parent's own space, given the parent's rectangle.
    glm::mat3 LocalMatrix(const UiRect& parentRect) const;
    // Own space -> canvas space (canvas units, origin at the canvas's lower-left corner).
    glm::mat3 LocalToCanvas() const;
    // Own space -> screen pixels (origin at the lower left), through the canvas's scale.
    glm::mat3 LocalToScreen() const;
    // The rectangle's bounds in canvas units / screen pixels.
    UiRect CanvasRect() const;
    UiRect ScreenRect() const;
    // A screen pixel in own space.
    glm::vec2 ScreenToLocal(glm::vec2 screen) const;

    // The nearest RectTransform above, or null.
    RectTransform* parent() const;
    // The canvas this widget is drawn on: the nearest Canvas at or above it, or null.
    Canvas* canvas() const;

    // Storage for PartsOf (UiPartsLookup.h), which keeps it up to date.
    UiParts& partsCache() const { return parts_; }

    // Drawing order among siblings: later siblings draw over earlier ones.
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    // The Canvas on this object, if any, looked up again when its components change.
    const Canvas* ownCanvas() const;

    mutable UiParts parts_;
    mutable const Canvas* canvas_ = nullptr;
    mutable std::uint32_t canvasVersion_ = UINT32_MAX;
};

// Affine 2D helpers on 3x3 matrices (column-major, translation in the last column).
glm::vec2 TransformPoint(const glm::mat3& m, glm::vec2 p);
UiRect TransformBounds(const glm::mat3& m, const UiRect& r);

}  // namespace cadence
