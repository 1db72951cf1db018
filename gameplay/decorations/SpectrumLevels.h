#pragma once

#include "gameplay/decorations/SpectrumBars.h"

namespace cadence {

// Bar decorations whose bars show one level each, held to [minX, maxX].
class SpectrumLevels : public SpectrumBars {
public:
    float minX = 0;
    float maxX = 1;

protected:
    float ClampLevel(float level) const;
    // A bar's level after this frame: `level` eased by `step` towards the bar's target for
    // `bin`, then held to the range.
    float NextLevel(float level, float bin, float step) const;
};

}  // namespace cadence
