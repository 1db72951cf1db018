#pragma once

#include <glm/glm.hpp>

#include "gameplay/colour/IColor.h"
#include "platform/Ease.h"
#include "platform/Object.h"

namespace cadence {

// A sweep along the road when the theme changes during play. Its positions are local to a
// parent that keeps up with the camera (the floor), so it rests behind the camera, out of
// sight, and runs ahead down the road wherever the ball is.
class ColorEffectRun : public IColor {
public:
    glm::vec3 startLocalPosition{0.0f};
    glm::vec3 targetLocalPosition{0.0f};
    Ease animationCurve = Ease::Linear;
    float movetime = 2.5f;
    Handle<GameObject> effect;

    void OnInit() override;
    void Change(bool fromMessage) override;
};

}  // namespace cadence
