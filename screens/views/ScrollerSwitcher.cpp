/*
 * Forwards one drag to whichever of two scroll views is in charge, and swaps them in the middle of
 * the drag. OnDrag moves the active view first, then decides from the drag direction and the
 * scroll positions whether to call HandOver. A normalized position of 1 is the top and 0 the
 * bottom.
 */
#include "screens/views/ScrollerSwitcher.h"

#include "platform/ui/ScrollRect.h"
#include "screens/core/ComponentOf.h"

namespace cadence {

ScrollRect* ScrollerSwitcher::active() const {
    return ComponentOf<ScrollRect>(childActive_ ? child : parent);
}

void ScrollerSwitcher::OnInitializePotentialDrag(PointerEventData& event) {
    if (ScrollRect* view = active()) view->OnInitializePotentialDrag(event);
}

void ScrollerSwitcher::OnBeginDrag(PointerEventData& event) {
    if (ScrollRect* view = active()) view->OnBeginDrag(event);
}

void ScrollerSwitcher::OnEndDrag(PointerEventData& event) {
    if (ScrollRect* view = active()) view->OnEndDrag(event);
}

void ScrollerSwitcher::OnDrag(PointerEventData& event) {
    auto* outer = ComponentOf<ScrollRect>(parent);
    auto* inner = ComponentOf<ScrollRect>(child);
    if (!outer || !inner) return;
    (childActive_ ? inner : outer)->OnDrag(event);
    if (event.delta.y < 0) {
        // Pulling down: the inner list scrolls back to its top before the outer view moves.
        if (!childActive_ && inner->verticalNormalizedPosition() < 1)
            HandOver(*outer, *inner, event);
        else if (childActive_ && inner->verticalNormalizedPosition() >= 1)
            HandOver(*inner, *outer, event, 1);
    } else if (event.delta.y > 0) {
        // The gap between 0 and 0.01 stops flicker: with the child active, an outer position of
        // 0.005 leaves it in charge, while 0.02 gives the drag back.
        if (!childActive_ && outer->verticalNormalizedPosition() <= 0)
            HandOver(*outer, *inner, event, 0);
        else if (childActive_ && outer->verticalNormalizedPosition() > 0.01f)
            HandOver(*inner, *outer, event);
    }
}

void ScrollerSwitcher::HandOver(ScrollRect& from, ScrollRect& to, PointerEventData& event,
                                std::optional<float> pin) {
    from.OnEndDrag(event);
    // Stopped after its drag ends, so no leftover speed moves the old view; the pin then removes
    // any overshoot.
    from.StopMovement();
    if (pin) from.SetVerticalNormalizedPosition(*pin);
    childActive_ = &to == ComponentOf<ScrollRect>(child);
    to.OnBeginDrag(event);
}

void ScrollerSwitcher::OnEnable() {
    // Each showing starts with the parent, wherever the last drag ended.
    childActive_ = false;
}

}  // namespace cadence
