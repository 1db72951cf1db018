#pragma once

#include "gameplay/decorations/SpectrumLevels.h"

namespace cadence {

// Level meters: meter i (a bar object with a SpectrumActiveItem) shows the level of bin i.
class SpectrumAcitve : public SpectrumLevels {
protected:
    void Update(float dt) override;
};

}  // namespace cadence
