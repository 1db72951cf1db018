#pragma once

#include "gameplay/decorations/SpectrumBeat.h"

namespace cadence {

// Flares the light on its object on each beat of one spectrum bin, by how loud the bin is;
// between beats the light eases back to its normal intensity of 1.
class SpectrumLight : public SpectrumBeat {
public:
    SpectrumLight() { lerpTime = 2; }

    float intensity = 3;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
