#include "screens/views/ScrollerSwitcher.h"

#include "platform/ui/ScrollRect.h"

namespace cadence {

ScrollRect* ScrollerSwitcher::View(const Handle<GameObject>& object) const {
    GameObject* o = object.Get();
    return o ? o->GetComponent<ScrollRect>() : nullptr;
}

ScrollRect* ScrollerSwitcher::active() const {
    return View(childActive_ ? child : parent);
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
    ScrollRect* outer = View(parent);
    ScrollRect* inner = View(child);
    if (!outer || !inner) return;
    (childActive_ ? inner : outer)->OnDrag(event);
    if (event.delta.y < 0) {
        // Pulling down: the inner list scrolls back to its top before the outer view moves.
        if (!childActive_ && inner->verticalNormalizedPosition() < 1)
            HandOver(*outer, *inner, event);
        else if (childActive_ && inner->verticalNormalizedPosition() >= 1)
            HandOver(*inner, *outer, event, 1);
    } else if (event.delta.y > 0) {
        if (!childActive_ && outer->verticalNormalizedPosition() <= 0)
            HandOver(*outer, *inner, event, 0);
        else if (childActive_ && outer->verticalNormalizedPosition() > 0.01f)
            HandOver(*inner, *outer, event);
    }
}

void ScrollerSwitcher::HandOver(ScrollRect& from, ScrollRect& to, PointerEventData& event,
                                std::optional<float> pin) {
    from.OnEndDrag(event);
    from.StopMovement();
    if (pin) from.SetVerticalNormalizedPosition(*pin);
    childActive_ = &to == View(child);
    to.OnBeginDrag(event);
}

PooledReferences::Each ScrollerSwitcher::References() {
    return [this](const auto& visit) {
        visit(parent);
        visit(child);
    };
}

void ScrollerSwitcher::OnEnable() {
    references_.Restore(*this, References());
    childActive_ = false;
}

void ScrollerSwitcher::OnDisable() {
    references_.Save(*this, References());
}

}  // namespace cadence
