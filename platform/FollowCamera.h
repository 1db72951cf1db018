#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// Keeps its object at a fixed place in front of the main camera, turned with it: for
// effects that cover the view, such as a flash.
class FollowCamera : public Component {
public:
    glm::vec3 offset{0.0f, 0.0f, 1.0f};  // in the camera's own axes

protected:
    void LateUpdate(float dt) override;
};

}  // namespace cadence
