#pragma once

#include <functional>
#include <string>

#include "platform/Component.h"

namespace cadence {

// Relays the events of the animation clips played on its object: each event frame calls
// ExecAction with the event's name, which goes to `action`.
class AnimatorAction : public Component {
public:
    std::function<void(const std::string&)> action;

    // Hands `param` to `action`; without one the event is dropped with an error.
    void ExecAction(const std::string& param);

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

}  // namespace cadence
