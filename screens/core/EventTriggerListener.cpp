/*
 * Finds or adds a widget's listener and passes presses and releases on. Each Invoke copies its own
 * list, so an onPress callback can still add an onPointerDown listener for the same press.
 */
#include "screens/core/EventTriggerListener.h"

namespace cadence {

EventTriggerListener* EventTriggerListener::Get(GameObject& obj) {
    if (auto* listener = obj.GetComponent<EventTriggerListener>()) return listener;
    return obj.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerDown(PointerEventData& event) {
    onPress.Invoke(true);
    onPointerDown.Invoke(event);
}

void EventTriggerListener::OnPointerUp(PointerEventData& event) {
    onPress.Invoke(false);
    onPointerUp.Invoke(event);
}

}  // namespace cadence
