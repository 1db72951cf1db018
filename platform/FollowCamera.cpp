/*
 * Copies the main camera's pose in LateUpdate, with offset taken through the camera's transform;
 * without a main camera the object stays put.
 */
#include "platform/FollowCamera.h"

#include "platform/Camera.h"
#include "platform/Transform.h"

namespace cadence {

void FollowCamera::LateUpdate(float /*dt*/) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Transform& view = camera->transform();
    transform().SetPosition(view.TransformPoint(offset));
    transform().SetRotation(view.rotation());
}

}  // namespace cadence
