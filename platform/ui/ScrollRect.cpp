/*
 * Moves a content rectangle inside a view by drag, by wheel and by its own momentum. The input
 * handlers and normalised setters write the content's position through MoveContentTo, which drops
 * changes on a locked axis. LateUpdate coasts or springs the content between drags, measures its
 * speed during them, and calls onValueChanged when the position differs from the one it last saw.
 * OffsetToBounds gives the shift that brings a proposed move back inside. OnDrag does nothing
 * until OnBeginDrag has stored the starting points.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

// Below this speed (canvas units a second) coasting and springing stop.
constexpr float kRestSpeed = 1.0f;

// The rubber band: dragging `overStretch` past an edge moves the content less and less,
// never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // Keeps the sign of `overStretch`. In a view of 100, a stretch of 100 gives (1 - 1 / 1.55) *
    // 100, about 35.5; one of 1000 gives about 84.6.
    return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target` over about `smoothTime`
// seconds; `speed` carries the spring's speed from call to call.
float SpringTowards(float current, float target, float& speed, float smoothTime, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 for positive x, so a long frame cannot make
    // the spring blow up. Starting at rest from 0 towards 100, with smoothTime 0.1 and dt 0.02, x
    // is 0.4 and decay about 0.67: the step lands near 6.2 with a speed near 536.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::contentRect() const {
    GameObject* o = content.Get();
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

RectTransform* ScrollRect::viewRect() const {
    GameObject* o = viewport.Get();
    return (o ? o : &gameObject())->GetComponent<RectTransform>();
}

UiRect ScrollRect::viewBounds() const {
    const RectTransform* view = viewRect();
    return view ? view->rect() : UiRect{};
}

UiRect ScrollRect::contentBounds() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = contentRect();
    if (!view || !moved) return {};
    // A direct child of the view needs just its local matrix; deeper content goes up to the canvas
    // and back down into the view's space.
    const glm::mat3 toView = moved->parent() == view
                                 ? moved->LocalMatrix(view->rect())
                                 : glm::inverse(view->LocalToCanvas()) * moved->LocalToCanvas();
    return TransformBounds(toView, moved->rect());
}

glm::vec2 ScrollRect::OffsetToBounds(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted) return offset;
    const UiRect view = viewBounds();
    UiRect bounds = contentBounds();
    bounds.min += delta;
    bounds.max += delta;
    const bool moves[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        if (bounds.size()[axis] <= view.size()[axis]) {
            // Shorter than the view: held at the start (left, or top).
            offset[axis] = axis == 0 ? view.min.x - bounds.min.x : view.max.y - bounds.max.y;
        } else if (bounds.min[axis] > view.min[axis]) {
            // Longer content may leave no gap at either edge: with a view of 0 to 100 and content
            // that would span 20 to 300, the offset is -20.
            offset[axis] = view.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - bounds.max[axis];
        }
    }
    return offset;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    const UiRect view = viewBounds();
    const UiRect bounds = contentBounds();
    glm::vec2 out(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = bounds.size()[axis] - view.size()[axis];
        // Content that fits would make the division below use zero or a negative length.
        // Otherwise, a view of 0 to 100 over content of -50 to 250 has 200 hidden and gives 50 /
        // 200 = 0.25.
        if (hidden <= 0.001f)
            out[axis] = view.min[axis] > bounds.min[axis] ? 1.0f : 0.0f;
        else
            out[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPositionOn(0, position.x);
    SetNormalizedPositionOn(1, position.y);
}

void ScrollRect::SetNormalizedPositionOn(int axis, float value) {
    RectTransform* moved = contentRect();
    if (!moved) return;
    const UiRect view = viewBounds();
    const UiRect bounds = contentBounds();
    const float hidden = bounds.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's low edge 50 below
    // the view's.
    const float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 at = moved->anchoredPosition;
    at[axis] += wantedMin - bounds.min[axis];
    MoveContentTo(at);
}

void ScrollRect::MoveContentTo(glm::vec2 anchoredPosition) {
    RectTransform* moved = contentRect();
    if (!moved) return;
    if (!horizontal) anchoredPosition.x = moved->anchoredPosition.x;
    if (!vertical) anchoredPosition.y = moved->anchoredPosition.y;
    if (anchoredPosition == moved->anchoredPosition) return;
    moved->anchoredPosition = anchoredPosition;
}

glm::vec2 ScrollRect::PointerInView(const PointerEventData& event) const {
    const RectTransform* view = viewRect();
    return view ? view->ScreenToLocal(event.position) : event.position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press catches coasting content, but an elastic stretch still springs back until the drag
    // begins.
    StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const RectTransform* moved = contentRect();
    if (!moved) return;
    // From where the press went down, so the content stays under the finger from the start.
    PointerEventData press = event;
    press.position = event.pressPosition;
    pointerStart_ = PointerInView(press);
    contentStart_ = moved->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const RectTransform* moved = contentRect();
    if (!dragging_ || !moved) return;
    // Worked out from the drag's start each time, so resistance is not applied on top of an
    // earlier stretch.
    glm::vec2 at = contentStart_ + PointerInView(event) - pointerStart_;
    const glm::vec2 offset = OffsetToBounds(at - moved->anchoredPosition);
    // Goes back to the edge first; the elastic branch then restores part of the stretch, so a pull
    // of 100 in a view of 100 shows as about 35.5.
    at += offset;
    if (movementType == MovementType::Elastic) {
        const glm::vec2 view = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) at[axis] -= RubberDelta(offset[axis], view[axis]);
    }
    MoveContentTo(at);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& event) {
    const RectTransform* moved = contentRect();
    if (!moved) return;
    glm::vec2 delta = event.scrollDelta;
    // A wheel scrolls whichever axis the view moves along; "away" shows what is above.
    if (!vertical) delta = glm::vec2(delta.x + delta.y, 0);
    delta.y = -delta.y;
    glm::vec2 at = moved->anchoredPosition + delta * scrollSensitivity;
    // An elastic view may be wheeled past its edge; LateUpdate then springs it back.
    if (movementType == MovementType::Clamped) at += OffsetToBounds(at - moved->anchoredPosition);
    MoveContentTo(at);
}

void ScrollRect::LateUpdate(float) {
    RectTransform* moved = contentRect();
    if (!moved) return;
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 offset = OffsetToBounds(glm::vec2(0.0f));
    if (!dragging_ && dt > 0 && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 at = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Tested before `inertia`, so the content springs back even with coasting turned off.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                at[axis] = SpringTowards(at[axis], at[axis] + offset[axis], speed, elasticity, dt);
                velocity_[axis] = std::abs(speed) < kRestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // The power of dt makes the slowdown independent of frame length: at a rate of
                // 0.135, a speed of 1000 falls to 135 in one second.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
                at[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            at += OffsetToBounds(at - moved->anchoredPosition);
        MoveContentTo(at);
    }
    if (dragging_ && inertia && dt > 0) {
        const glm::vec2 measured = (moved->anchoredPosition - previousPosition_) / dt;
        // Blends over several frames, so holding still before letting go fades the flick: a dt of
        // 0.02 takes a fifth of the difference, 0.1 or more all of it. Must come before
        // previousPosition_ is updated, or the measured speed would be 0.
        velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * 10.0f));
    }
    if (moved->anchoredPosition != previousPosition_) {
        previousPosition_ = moved->anchoredPosition;
        onValueChanged.Invoke(normalizedPosition());
    }
}

}  // namespace cadence
