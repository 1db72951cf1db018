#pragma once

#include "gameplay/decorations/SpectrumLevels.h"

namespace cadence {

// Bars that stretch along the chosen axes with their bin; x is held to the levels' range.
class SpectrumVis3 : public SpectrumLevels {
public:
    SpectrumAxis stretchAxis = SpectrumAxis::dy;
    float minY = 0;
    float maxY = 1;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
