#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// A directional light shining along its object's +z, with the ambient light of the scene.
// The first one on an active object lights the frame.
class Light : public Component {
public:
    glm::vec4 color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 1;
    glm::vec4 ambientColor{0.35f, 0.35f, 0.45f, 1.0f};
    // Objects marked as shadow casters get a soft round shadow on what lies below them.
    float shadowStrength = 0.6f;

    glm::vec3 Direction() const;

    static Light* Main();
};

}  // namespace cadence
