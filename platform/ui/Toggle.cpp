/*
 * Routes clicks, code and the group's switch-offs through Set, which updates the check mark, then
 * the group's other toggles, then the listeners.
 */
#include "platform/ui/Toggle.h"

namespace cadence {

ToggleGroup* Toggle::toggleGroup() const {
    GameObject* o = group.Get();
    return o ? o->GetComponent<ToggleGroup>() : nullptr;
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != isOn;
    isOn = on;
    ShowCheck();
    if (!changed) return;
    // Happens without `notify` too, and the toggles switched off here still tell their own
    // listeners.
    if (on)
        if (ToggleGroup* g = toggleGroup()) g->TurnOffOthers(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowCheck() {
    if (GameObject* check = checkGraphic.Get(); check && check->activeSelf() != isOn)
        check->SetActive(isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    const ToggleGroup* g = toggleGroup();
    if (isOn && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn);
}

void Toggle::Join() {
    // Passed twice: as the Component that shows whether it still exists, and as the group's
    // Member. Register ignores a repeat, so joining again at Start adds no second entry.
    if (ToggleGroup* g = toggleGroup()) g->Register(*this, *this);
    ShowCheck();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Join();
}

void Toggle::Start() {
    // Again for toggles set up in code after they were added.
    Join();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = toggleGroup()) g->Unregister(*this);
}

}  // namespace cadence
