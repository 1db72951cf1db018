#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cadence {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent. World values are
// computed on demand from the parent chain; nothing is cached, so a moved parent is always
// seen at once.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const glm::quat& r) { localRotation_ = r; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    // Rotation given as Euler angles in degrees (pitch x, yaw y, roll z).
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    // Scale as seen in the world, ignoring skew from rotated non-uniform parents.
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);

    void Translate(const glm::vec3& delta) { localPosition_ += delta; }

    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    GameObject& gameObject() const { return owner_; }

private:
    const Transform* ParentTransform() const;

    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

}  // namespace cadence
