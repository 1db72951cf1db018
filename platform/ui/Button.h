#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

namespace cadence {

// Calls `onClick` when a press goes down and comes up on it (without becoming a drag)
// while it is interactable.
class Button : public Selectable, public PointerClickHandler {
public:
    UiAction<> onClick;

    void OnPointerClick(PointerEventData& event) override;
};

}  // namespace cadence
