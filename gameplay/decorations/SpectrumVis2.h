#pragma once

#include "gameplay/decorations/SpectrumBars.h"

namespace cadence {

// Bars that rise along their local z with their bin, damped harder the higher they stand.
class SpectrumVis2 : public SpectrumBars {
public:
    float max = 1;
    float min = 0;
    SpectrumAxis moveAxis = SpectrumAxis::dy;
    float maxCap = 0.3f;
    float minCap = 2;

    // The damping of a bar's drive at height m: the factors of every band it has reached.
    float Damping(float m) const;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
