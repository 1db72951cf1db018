#include "gameplay/decorations/billboard.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace cadence {

void billboard::LateUpdate(float /*dt*/) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // The camera's position lowered to the object's height: only the heading changes.
    const glm::vec3 to = camera->transform().position() - transform().position();
    if (to.x == 0.0f && to.z == 0.0f) return;
    transform().SetRotation(glm::angleAxis(std::atan2(to.x, to.z), glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace cadence
