#pragma once

#include "gameplay/decorations/SpectrumBars.h"

namespace cadence {

// Bars that stretch along the chosen axes with their bin.
class SpectrumVis3 : public SpectrumBars {
public:
    float slowdown = 0.2f;
    SpectrumAxis stretchAxis = SpectrumAxis::dy;
    float sizePower = 20;
    float multiplier = 0.5f;
    float minX = 0;
    float maxX = 1;
    float minY = 0;
    float maxY = 1;
    float colorPower = 12;

protected:
    void Update(float dt) override;
};

}  // namespace cadence
