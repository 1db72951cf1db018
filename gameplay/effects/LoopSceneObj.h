#pragma once

#include <glm/glm.hpp>

#include "gameplay/items/ITrigger.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;
class TriggerVolume;

// Endless scenery: when the ball reaches a segment's trigger, the segment leapfrogs the
// next one; the trigger re-arms after 3 s.
class LoopSceneObj : public ITrigger {
public:
    glm::vec3 MoveDir{0.0f, 0.0f, 1.0f};
    Handle<GameObject> CurrentObjParent;  // the segment that moves (its parent)
    float MoveDis = 0;                    // segment length
    Handle<GameObject> NextObj;           // "Path2"
    Handle<GameObject> PreObj;            // "Path1"
    Handle<GameObject> animator;          // optional: plays "play" on each leap

    void Hit() override;

protected:
    void Init() override;

private:
    TriggerVolume* boxCollider() const;
};

}  // namespace cadence
