#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// A perspective view from its object: the renderer draws the objects whose layer bit is in
// `cullingMask`, looking down the object's +z with +y up.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 400;
    glm::vec4 clearColor{0.1f, 0.1f, 0.15f, 1.0f};
    // The sky gradient behind everything: `clearColor` at the top, this at the horizon.
    glm::vec4 horizonColor{0.3f, 0.3f, 0.4f, 1.0f};
    // Distance fog towards the horizon colour, from `fogStart` to `fogEnd`; none when equal.
    float fogStart = 60;
    float fogEnd = 160;
    std::uint32_t cullingMask = 0xffffffffu;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }
    glm::mat4 Projection(float aspect) const;
    // World to view: the inverse of the object's world matrix, turned to look down -z.
    glm::mat4 View() const;

    // The camera a frame is drawn through: the first one on an active object, or none.
    static Camera* Main();
};

}  // namespace cadence
