#include "gameplay/decorations/BeatWave.h"

#include <glm/common.hpp>

#include "gameplay/decorations/SpectrumKernel.h"
#include "platform/Transform.h"

namespace cadence {

void BeatWave::Start() {
    if (GameObject* object = theObject.Get()) startScale_ = object->transform().localScale();
}

void BeatWave::Update(float dt) {
    GameObject* object = theObject.Get();
    if (!object) return;
    Transform& transform = object->transform();
    if (SpectrumKernel::IsBeat(audioChannel, audioSensibility)) {
        transform.SetLocalScale(glm::vec3(scalefactor));
    }
    transform.SetLocalScale(
        glm::mix(transform.localScale(), startScale_, SpectrumKernel::EaseStep(lerpTime, dt)));
}

}  // namespace cadence
