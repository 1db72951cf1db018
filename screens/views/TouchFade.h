#pragma once

#include "platform/Component.h"

namespace cadence {

// Fades the hint "TouchHintAnim" below it in each time it is shown: clear at first, then
// opaque over a second, half a second later.
class TouchFade : public Component {
public:
    static constexpr float kDelay = 0.5f;
    static constexpr float kDuration = 1.0f;

protected:
    void OnEnable() override;
};

}  // namespace cadence
