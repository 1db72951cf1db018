#pragma once

#include "platform/ui/LayoutController.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

namespace cadence {

class RectTransform;

// A value between `minValue` and `maxValue` shown by a fill and a handle: the fill's
// anchors cover the part of its parent up to the value, the handle's anchors sit at it.
// While interactable, a press or a drag on it sets the value from where the pointer is
// along the fill's parent. Progress bars are sliders with `interactable` off.
class Slider : public Selectable, public DragHandler, public LayoutController {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiAction<float> onValueChanged;

    // Written directly (templates do), it is shown but nobody is told; SetValue clamps,
    // rounds and tells the listeners.
    float value = 0.0f;

    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0..1 between the ends.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    // Places the fill and the handle (run by the UI before it draws or hit-tests).
    void ApplyLayout() override;

private:
    void Set(float value, bool notify);
    void SetFromPointer(const PointerEventData& event);
    int axis() const;
    bool reversed() const;
};

}  // namespace cadence
