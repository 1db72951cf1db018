#include "gameplay/decorations/SpectrumSize.h"

#include <glm/common.hpp>

#include "gameplay/decorations/SpectrumKernel.h"
#include "platform/Transform.h"

namespace cadence {

void SpectrumSize::Start() {
    startScale_ = transform().localScale();
}

void SpectrumSize::Update(float dt) {
    if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
        transform().SetLocalScale({scaleFactorX, scaleFactorY, scaleFactorZ});
        return;
    }
    transform().SetLocalScale(
        glm::mix(transform().localScale(), startScale_, SpectrumKernel::EaseStep(lerpTime, dt)));
}

}  // namespace cadence
