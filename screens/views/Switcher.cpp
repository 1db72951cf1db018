/*
 * Keeps state apart from look: a change made before Start is only stored, and Start then applies
 * it.
 */
#include "screens/views/Switcher.h"

namespace cadence {

void Switcher::Start() {
    started_ = true;
    Apply();
}

void Switcher::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    if (started_) Apply();
}

void Switcher::Apply() const {
    if (GameObject* on = turnOn.Get()) on->SetActive(isOn_);
    if (GameObject* off = turnOff.Get()) off->SetActive(!isOn_);
}

}  // namespace cadence
