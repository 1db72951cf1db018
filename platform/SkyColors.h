#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// Gives the main camera this sky and fog while the object is active: scenery that brings its
// own weather.
class SkyColors : public Component {
public:
    glm::vec4 top{0.1f, 0.1f, 0.2f, 1.0f};
    glm::vec4 horizon{0.4f, 0.3f, 0.5f, 1.0f};
    float fogStart = 60;
    float fogEnd = 160;

protected:
    void OnEnable() override;
};

}  // namespace cadence
