/*
 * Hands the decoration's own channel, sensibility and rate to the kernel, which holds the beat and
 * easing rules.
 */
#include "gameplay/decorations/SpectrumBeat.h"

#include "gameplay/decorations/SpectrumKernel.h"

namespace cadence {

bool SpectrumBeat::OnBeat() const {
    return SpectrumKernel::IsBeat(audioChannel, audioSensibility);
}

float SpectrumBeat::EaseBack(float dt) const {
    return SpectrumKernel::EaseStep(lerpTime, dt);
}

}  // namespace cadence
