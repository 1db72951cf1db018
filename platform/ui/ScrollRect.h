#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiAction.h"
#include "platform/ui/UiRect.h"

namespace cadence {

class RectTransform;

// A view that the player drags to move its `content` inside its `viewport` (its own object
// when unset). The content keeps moving after a flick and slows down (`inertia`), and when
// pulled past its edges it stretches and springs back (`Elastic`), stops there (`Clamped`)
// or goes anywhere (`Unrestricted`). Positions along each axis are also given normalised:
// 0 shows the content's left / bottom edge, 1 its right / top edge.
//
// The drag handlers are virtual so a derived view can act before (or instead of) the
// default handling of a drag; they may also be called directly to hand a drag from one
// view to another.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Handle<GameObject> content;
    Handle<GameObject> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes (about) to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // The share of its speed the coasting content keeps after one second.
    float decelerationRate = 0.135f;
    // Canvas units per notch of the mouse wheel.
    float scrollSensitivity = 40.0f;
    // Called with the normalised position whenever the content moved.
    UiAction<glm::vec2> onValueChanged;

    // Canvas units a second.
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 velocity) { velocity_ = velocity; }
    // Stops coasting and springing at once.
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOn(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOn(1, value); }

    RectTransform* contentRect() const;
    RectTransform* viewRect() const;
    // The viewport's rectangle and the content's bounds, both in the viewport's own space.
    UiRect viewBounds() const;
    UiRect contentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void LateUpdate(float dt) override;

private:
    void SetNormalizedPositionOn(int axis, float value);
    // How far the content must move to be back inside, if it moved by `delta` first.
    glm::vec2 OffsetToBounds(glm::vec2 delta) const;
    void MoveContentTo(glm::vec2 anchoredPosition);
    glm::vec2 PointerInView(const PointerEventData& event) const;

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool dragging_ = false;
};

}  // namespace cadence
