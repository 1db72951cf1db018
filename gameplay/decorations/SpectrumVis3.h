#pragma once

#include "gameplay/decorations/SpectrumBars.h"

namespace cadence {

// Bars that stretch along the chosen axes with their bin.
class SpectrumVis3 : public SpectrumBars {
public:
    SpectrumAxis stretchAxis = SpectrumAxis::dy;
    float minX = 0;
    float maxX = 1;
    float minY = 0;
    float maxY = 1;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
