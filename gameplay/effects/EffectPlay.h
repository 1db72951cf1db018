#pragma once

#include "gameplay/effects/ParticleControl.h"

namespace cadence {

// The particle systems of its active children, restarted from clear on Play (the HUD's hit
// particles).
class EffectPlay : public ParticleControl {
public:
    void Play() override { PlayAll(true); }

protected:
    bool IncludesInactive() const override { return false; }
};

}  // namespace cadence
