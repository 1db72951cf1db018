#pragma once

#include "platform/Component.h"

namespace cadence {

// Flares the light on its object on each beat of one spectrum bin, by how loud the bin is;
// between beats the light eases back to its normal intensity of 1.
class SpectrumLight : public Component {
public:
    int audioChannel = 4;
    float audioSensibility = 0.15f;
    float intensity = 3;
    float lerpTime = 2;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
