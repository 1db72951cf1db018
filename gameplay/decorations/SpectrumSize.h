#pragma once

#include <glm/vec3.hpp>

#include "gameplay/decorations/SpectrumBeat.h"

namespace cadence {

// Takes a set size on each beat of one spectrum bin and eases back to its own size between.
class SpectrumSize : public SpectrumBeat {
public:
    float scaleFactorX = 4;
    float scaleFactorY = 4;
    float scaleFactorZ = 4;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    glm::vec3 startScale_{1.0f};
};

}  // namespace cadence
