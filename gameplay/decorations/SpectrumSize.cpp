/*
 * Start records the object's size as the one Update eases back to after a beat.
 */
#include "gameplay/decorations/SpectrumSize.h"

#include <glm/common.hpp>

#include "platform/Transform.h"

namespace cadence {

void SpectrumSize::Start() {
    startScale_ = transform().localScale();
}

void SpectrumSize::Update(float dt) {
    if (OnBeat()) {
        transform().SetLocalScale({scaleFactorX, scaleFactorY, scaleFactorZ});
        // A beat frame keeps the full set size; easing begins on the next frame without a beat.
        return;
    }
    transform().SetLocalScale(glm::mix(transform().localScale(), startScale_, EaseBack(dt)));
}

}  // namespace cadence
