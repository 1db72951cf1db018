#pragma once

#include "platform/Component.h"

namespace cadence {

// Base of the decorations that react to the beats of one spectrum bin and ease back between
// them at `lerpTime` per second.
class SpectrumBeat : public Component {
public:
    int audioChannel = 4;
    float audioSensibility = 0.15f;
    float lerpTime = 5;

protected:
    // Whether this frame is a beat on the decoration's bin.
    bool OnBeat() const;
    // The share of the way back to take this frame.
    float EaseBack(float dt) const;
};

}  // namespace cadence
