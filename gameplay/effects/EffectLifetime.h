#pragma once

#include "platform/Component.h"
#include "platform/RoutineRunner.h"

namespace cadence {

// Gives an effect that nothing else takes back (a coin burst) back to the pool `seconds`
// after it is shown.
class EffectLifetime : public Component {
public:
    float seconds = 1;

protected:
    void OnEnable() override;
};

}  // namespace cadence
