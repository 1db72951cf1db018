/*
 * Rewrites the emitter's z velocity each frame, so a push ends on the first frame without a beat.
 */
#include "gameplay/decorations/SpectrumPartVelZ.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace cadence {

void SpectrumPartVelZ::Update(float /*dt*/) {
    if (auto* emitter = gameObject().GetComponent<ParticleSystem>())
        emitter->velocityOverLifetimeZ = OnBeat() ? particleVelocity : 0.0f;
}

}  // namespace cadence
