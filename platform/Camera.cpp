#include "platform/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace cadence {

glm::mat4 Camera::Projection(float aspect) const {
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::mat4 Camera::View() const {
    const glm::mat4 world = transform().WorldMatrix();
    const glm::vec3 eye(world[3]);
    const glm::vec3 forward = glm::normalize(glm::vec3(world[2]));
    const glm::vec3 up = glm::normalize(glm::vec3(world[1]));
    // Scenes are laid out with +x to the right of a viewer looking down +z; lookAt would put
    // +x on the left, so the view's x is mirrored back.
    return glm::scale(glm::mat4(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)) *
           glm::lookAt(eye, eye + forward, up);
}

Camera* Camera::Main() {
    return World::HasCurrent() ? World::Current().FindObjectOfType<Camera>() : nullptr;
}

}  // namespace cadence
