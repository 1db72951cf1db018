/*
 * Finds the particle systems once, then plays or stops them through handles, so a system destroyed
 * since is skipped.
 */
#include "gameplay/effects/ParticleControl.h"

namespace cadence {

std::vector<Handle<ParticleSystem>>& ParticleControl::systems() {
    // Collected on first use: the children's components exist by then.
    if (!collected_) systems_ = ParticleSystem::Below(gameObject(), IncludesInactive());
    // Set even when the search found none; children added later are not picked up.
    collected_ = true;
    return systems_;
}

void ParticleControl::PlayAll(bool clearFirst) {
    for (auto& p : systems()) {
        if (ParticleSystem* system = p.Get()) {
            if (clearFirst) system->Clear();
            system->Play();
        }
    }
}

void ParticleControl::Stop() {
    for (auto& p : systems())
        if (ParticleSystem* system = p.Get()) system->Stop();
}

}  // namespace cadence
