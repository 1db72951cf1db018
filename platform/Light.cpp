/*
 * Gives a light's direction and finds the scene's main light, null when there is no current world.
 */
#include "platform/Light.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace cadence {

glm::vec3 Light::Direction() const {
    // Column 2 is the object's z axis in world space; normalizing removes its scale.
    return glm::normalize(glm::vec3(transform().WorldMatrix()[2]));
}

Light* Light::Main() {
    return World::HasCurrent() ? World::Current().FindObjectOfType<Light>() : nullptr;
}

}  // namespace cadence
