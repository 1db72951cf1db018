#pragma once

#include <glm/vec3.hpp>

#include "gameplay/decorations/SpectrumBeat.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// Swells `theObject` on each beat of one spectrum bin; it shrinks back to its own size.
class BeatWave : public SpectrumBeat {
public:
    float scalefactor = 2;
    Handle<GameObject> theObject;

protected:
    void Start() override;
    void Update(float dt) override;

private:
    glm::vec3 startScale_{1.0f};
};

}  // namespace cadence
