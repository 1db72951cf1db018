#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace cadence {

// Keeps at most one of its toggles on (each Toggle names the group's object and joins it
// while enabled): turning one on turns the others off. Without `allowSwitchOff` the one
// that is on cannot be clicked off.
class ToggleGroup : public Component {
public:
    // What the group needs of a toggle.
    class Member {
    public:
        virtual ~Member() = default;
        virtual bool memberIsOn() const = 0;
        // Off, telling the toggle's listeners.
        virtual void TurnOffByGroup() = 0;
    };

    bool allowSwitchOff = false;

    // `owner` is the member's component: a member whose component is gone is dropped.
    void Register(const Component& owner, Member& member);
    void Unregister(const Member& member);
    // Turns off every other member that is on.
    void TurnOffOthers(const Member& on);
    bool AnyTogglesOn() const;

private:
    struct Entry {
        Handle<const Component> owner;
        Member* member;
    };
    std::vector<Entry> members_;
};

}  // namespace cadence
