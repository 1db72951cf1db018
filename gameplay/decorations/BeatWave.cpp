/*
 * Start records the target's size and Update eases back to it; with an empty handle both do
 * nothing.
 */
#include "gameplay/decorations/BeatWave.h"

#include <glm/common.hpp>

#include "platform/Transform.h"

namespace cadence {

void BeatWave::Start() {
    if (GameObject* object = theObject.Get()) startScale_ = object->transform().localScale();
}

void BeatWave::Update(float dt) {
    GameObject* object = theObject.Get();
    if (!object) return;
    Transform& transform = object->transform();
    if (OnBeat()) {
        transform.SetLocalScale(glm::vec3(scalefactor));
    }
    // Runs on a beat frame too: a swell to 2 with a share of 0.08 is already 1.92 over a start
    // size of 1.
    transform.SetLocalScale(glm::mix(transform.localScale(), startScale_, EaseBack(dt)));
}

}  // namespace cadence
