/*
 * Passes a click on to the action only while the widget is interactable.
 */
#include "platform/ui/Button.h"

namespace cadence {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace cadence
