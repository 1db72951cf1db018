#include "platform/ReflectionProbe.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Camera.h"
#include "platform/Transform.h"

namespace cadence {

glm::mat4 ReflectionProbe::View(const Camera& camera) const {
    const glm::mat4 world = camera.transform().WorldMatrix();
    const glm::vec3 flip(1.0f, -1.0f, 1.0f);
    const glm::vec3 forward = glm::normalize(glm::vec3(world[2])) * flip;
    const glm::vec3 up = glm::normalize(glm::vec3(world[1])) * flip;
    const glm::vec3 eye = transform().position();
    // The mirror swaps left and right once more, which undoes the x flip of the camera's own
    // view: a plain look-at is the camera's view seen through the ground.
    return glm::lookAt(eye, eye + forward, up);
}

}  // namespace cadence
