#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace cadence {

void ToggleGroup::Register(Toggle& toggle) {
    std::erase_if(toggles_, [](const Handle<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), Handle<Toggle>(&toggle)) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles_, [&](const Handle<Toggle>& t) { return !t || t.Get() == &toggle; });
}

void ToggleGroup::TurnOffOthers(const Toggle& on) {
    const std::vector<Handle<Toggle>> members = toggles_;
    for (const Handle<Toggle>& t : members)
        if (Toggle* other = t.Get(); other && other != &on && other->isOn) other->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [](const Handle<Toggle>& t) { return t && t->isOn; });
}

}  // namespace cadence
