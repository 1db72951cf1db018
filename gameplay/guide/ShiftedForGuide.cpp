/*
 * Adds z to the local position once, at Init, and only while NewHand reads 0.
 */
#include "gameplay/guide/ShiftedForGuide.h"

#include "data/DataManager.h"
#include "platform/GameObject.h"

namespace cadence {

void ShiftedForGuide::Init() {
    if (DataManager::NewHand() != 0) return;
    Transform& t = gameObject().transform();
    t.SetLocalPosition(t.localPosition() + glm::vec3(0.0f, 0.0f, z));
}

}  // namespace cadence
