/*
 * Computes world values by recursing up the owner's parent chain, and sets them by converting back
 * into the parent's space. Positions go through the full matrices, while rotation and scale are
 * combined separately. An object without a parent uses its local values as world values.
 */
#include "platform/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"

namespace cadence {

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation_ = glm::quat(glm::radians(degrees));
}

// Derived from the quaternion, so the angles can differ from those passed to SetLocalEulerAngles
// while describing the same rotation.
glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

const Transform* Transform::ParentTransform() const {
    const GameObject* parent = owner_.parent();
    return parent ? &parent->transform() : nullptr;
}

// Applied to a point, this scales first, then rotates, then moves: with scale 2 and position (5,
// 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::WorldMatrix() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::lossyScale() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->lossyScale() * localScale_ : localScale_;
}

// Needs an invertible parent matrix, so no scale above this object may be 0 on an axis.
void Transform::SetPosition(const glm::vec3& world) {
    const Transform* parent = ParentTransform();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* parent = ParentTransform();
    localRotation_ = parent ? glm::inverse(parent->rotation()) * world : world;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

}  // namespace cadence
