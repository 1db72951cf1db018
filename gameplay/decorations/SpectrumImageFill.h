#pragma once

#include "gameplay/decorations/SpectrumLevels.h"

namespace cadence {

// Images filled to the level of their bin: image i (a bar object whose image is Fillable)
// fills to bin i.
class SpectrumImageFill : public SpectrumLevels {
protected:
    void Update(float dt) override;
};

}  // namespace cadence
