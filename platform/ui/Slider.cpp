/*
 * Turns pointer positions into a value, and the value into anchors for a fill and a handle.
 * Setters and pointer handlers go through Set, which limits and rounds the value, lays the parts
 * out and, if asked, tells the listeners. Both conversions use a fraction from 0 to 1, mirrored
 * for the reversed directions.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

RectTransform* RectOf(const Handle<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

int Slider::axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. The clamp below covers a `value` written directly outside
    // the range.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * fraction);
}

void Slider::Set(float to, bool notify) {
    to = std::clamp(to, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) to = std::round(to);
    // Compared after rounding, so with whole numbers a drag from 3.1 to 3.4 stays at 3 and calls
    // nobody.
    if (to == value) return;
    value = to;
    ApplyLayout();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::ApplyLayout() {
    const int a = axis();
    const float at = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = RectOf(fillRect)) {
        // Right to left at a fraction of 0.25, `at` is 0.75 and the fill spans 0.75 to 1.
        fill->anchorMin[a] = reversed() ? at : 0.0f;
        fill->anchorMax[a] = reversed() ? 1.0f : at;
    }
    if (RectTransform* handle = RectOf(handleRect))
        handle->anchorMin[a] = handle->anchorMax[a] = at;
}

void Slider::SetFromPointer(const PointerEventData& event) {
    RectTransform* track = RectOf(fillRect);
    if (!track) track = RectOf(handleRect);
    // Measured along the parent, because the fill's own rectangle changes with the value.
    if (track && track->parent()) track = track->parent();
    if (!track) return;
    const UiRect r = track->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    float fraction = (track->ScreenToLocal(event.position)[a] - r.min[a]) / r.size()[a];
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) SetFromPointer(event);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event);
}

}  // namespace cadence
