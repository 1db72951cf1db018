/*
 * Starts the emitter, then simulates it `initTime` seconds onward; without an emitter it does
 * nothing.
 */
#include "gameplay/decorations/particle.h"

#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"

namespace cadence {

void particle::Start() {
    auto* emitter = gameObject().GetComponent<ParticleSystem>();
    if (!emitter) return;
    emitter->Play();
    emitter->Simulate(initTime);
}

}  // namespace cadence
