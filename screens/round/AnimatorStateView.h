#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

// Shows, of its object's children, only the one named after the state the object's Animator
// plays (none when no child has that name), so one animator can switch between looks: a
// "perfect" and a "good" label under the hit feedback, nothing while "Idle".
class AnimatorStateView : public Component {
protected:
    void OnEnable() override { applied_ = false; }
    void LateUpdate(float dt) override;

private:
    std::string shown_;
    bool applied_ = false;
};

}  // namespace cadence
