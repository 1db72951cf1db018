#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace cadence {

class Toggle;

// Keeps at most one of its toggles on (each Toggle names the group's object and joins it
// while enabled): turning one on turns the others off. Without `allowSwitchOff` the one
// that is on cannot be clicked off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // Turns off every other toggle of this group, telling their listeners.
    void TurnOffOthers(const Toggle& on);
    bool AnyTogglesOn() const;

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace cadence
