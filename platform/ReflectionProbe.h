#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

class Camera;

// A mirror image of the scene in the ground plane (y = 0), seen from the probe's object: while
// the probe is active the renderer draws it every frame into a texture of `resolutionScale`
// times the screen's size, and materials with a "_Reflectivity" (its first value, 0..1)
// blend it in where they lie on the screen. For the image to line up with the ground, the
// probe stands at the main camera's mirror image, (x, −y, z).
class ReflectionProbe : public Component {
public:
    float resolutionScale = 0.5f;
    // Only what rises above this height is mirrored: the ground's own surface is not.
    float clipHeight = 0.02f;

    // World to view of the mirrored camera: `camera`'s view turned upside down in the ground
    // plane and placed at the probe.
    glm::mat4 View(const Camera& camera) const;
};

}  // namespace cadence
