/*
 * Keeps a list of members, each paired with a handle to its owning component, so that entries
 * whose owner is gone are skipped or dropped.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

namespace cadence {

void ToggleGroup::Register(const Component& owner, Member& member) {
    // Done first, or a new member at a dead one's address would seem already registered.
    std::erase_if(members_, [](const Entry& e) { return !e.owner; });
    if (std::none_of(members_.begin(), members_.end(),
                     [&](const Entry& e) { return e.member == &member; }))
        members_.push_back({&owner, &member});
}

void ToggleGroup::Unregister(const Member& member) {
    std::erase_if(members_, [&](const Entry& e) { return !e.owner || e.member == &member; });
}

void ToggleGroup::TurnOffOthers(const Member& on) {
    // A copy, because listeners called through TurnOffByGroup may change members_ during the loop.
    const std::vector<Entry> members = members_;
    for (const Entry& e : members)
        if (e.owner && e.member != &on && e.member->memberIsOn()) e.member->TurnOffByGroup();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(members_.begin(), members_.end(),
                       [](const Entry& e) { return e.owner && e.member->memberIsOn(); });
}

}  // namespace cadence
