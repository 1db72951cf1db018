/*
 * Places and scales its object each LateUpdate from the local z of two objects, doing nothing
 * while either is gone.
 */
#include "platform/StretchBetween.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace cadence {

void StretchBetween::LateUpdate(float /*dt*/) {
    const GameObject* a = from.Get();
    const GameObject* b = to.Get();
    if (!a || !b) return;
    const float z0 = a->transform().localPosition().z;
    const float z1 = b->transform().localPosition().z;
    Transform& t = transform();
    glm::vec3 p = t.localPosition();
    p.z = 0.5f * (z0 + z1);
    t.SetLocalPosition(p);
    glm::vec3 s = t.localScale();
    // Ends at z 10 and 50 with padding 2 give centre 30 and scale 42; abs lets the ends come in
    // either order.
    s.z = std::abs(z1 - z0) + padding;
    t.SetLocalScale(s);
}

}  // namespace cadence
