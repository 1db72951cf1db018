#include "gameplay/decorations/RealTimeReflect.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/ReflectionProbe.h"
#include "platform/Transform.h"

namespace cadence {

void RealTimeReflect::Init() {
    probe_ = gameObject().GetComponent<ReflectionProbe>();
    if (!probe_) probe_ = gameObject().AddComponent<ReflectionProbe>();
}

void RealTimeReflect::OnEnable() {
    probe_->SetEnabled(true);
}

void RealTimeReflect::OnDisable() {
    probe_->SetEnabled(false);
}

void RealTimeReflect::LateUpdate(float /*dt*/) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // After the camera has moved this frame (its mover comes earlier in the scene).
    const glm::vec3 eye = camera->transform().position();
    probe_->transform().SetPosition({eye.x, -eye.y, eye.z});
}

}  // namespace cadence
