/*
 * Finds or adds the listener, so repeated calls for one object share its slots.
 */
#include "screens/core/UIEventTriggerListener.h"

namespace cadence {

UIEventTriggerListener* UIEventTriggerListener::Get(GameObject& obj) {
    if (auto* listener = obj.GetComponent<UIEventTriggerListener>()) return listener;
    return obj.AddComponent<UIEventTriggerListener>();
}

}  // namespace cadence
