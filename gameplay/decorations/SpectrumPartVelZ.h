#pragma once

#include "gameplay/decorations/SpectrumBeat.h"

namespace cadence {

// Blows the particles of its object's emitter along z on each beat of one spectrum bin; they
// drift at `particleVelocity` on a beat and not at all between.
class SpectrumPartVelZ : public SpectrumBeat {
public:
    SpectrumPartVelZ() {
        audioChannel = 3;
        audioSensibility = 0.1f;
    }

    float particleVelocity = 50;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
