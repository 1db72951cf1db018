/*
 * Scales a drag fraction into world units and shifts the carrier, limited to LRRang on either
 * side.
 */
#include "gameplay/ball/PlayerDragMove.h"

#include "data/DataManager.h"
#include "platform/GameObject.h"

namespace cadence {

void PlayerDragMove::DragMove(float offset) {
    const float s = DataManager::DragMoveSpeed();
    Transform& t = transform();
    Pos = {offset * s, 0.0f, 0.0f};
    const float x = t.localPosition().x;
    // From x = 1.5, an offset of 0.1 at 7 units per screen reaches 2.2, and the clamp below brings
    // it back to 1.7.
    if (offset > 0 ? x <= LRRang : x >= -LRRang) t.SetPosition(t.position() + Pos);
    glm::vec3 local = t.localPosition();
    if (offset > 0 && local.x > LRRang) local.x = LRRang;
    if (offset <= 0 && local.x < -LRRang) local.x = -LRRang;
    t.SetLocalPosition(local);
}

}  // namespace cadence
