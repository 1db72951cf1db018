/*
 * Derives a widget's state from whether it is interactable and from two pointer flags, and tints
 * its graphic to match. The pointer handlers set the flags, then ApplyTint works the state out
 * afresh. LateUpdate repeats that each frame.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace cadence {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::SetInteractable(bool on) {
    interactable = on;
    ApplyTint();
}

Selectable::State Selectable::state() const {
    // The order is the priority: a disabled widget never shows as pressed, and a pressed one stays
    // pressed under a hovering mouse.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::graphic() const {
    const GameObject* target = targetGraphic.Get();
    return (target ? target : &gameObject())->GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
    Graphic* g = graphic();
    if (!g) return;
    switch (state()) {
        case State::Normal:
            return g->SetStateTint(normalColor);
        case State::Highlighted:
            return g->SetStateTint(highlightedColor);
        case State::Pressed:
            return g->SetStateTint(pressedColor);
        case State::Disabled:
            return g->SetStateTint(disabledColor);
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press begun while not interactable does not count, even if the widget becomes interactable
    // before the release.
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    ApplyTint();
}

void Selectable::OnEnable() {
    ApplyTint();
}

void Selectable::OnDisable() {
    // Cleared so that a press or hover from before does not show on the next enable.
    pressed_ = hovered_ = false;
    ApplyTint();
}

void Selectable::LateUpdate(float) {
    // A canvas group above may have changed what is allowed.
    ApplyTint();
}

}  // namespace cadence
