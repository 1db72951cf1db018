#pragma once

#include "gameplay/items/ITrigger.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace cadence {

class GameObject;

// The guide's item: collected by touching it, with the item effect riding on the ball.
class GuideTriggerItem : public ITrigger {
public:
    static constexpr float kEffectSeconds = 2;

    Handle<GameObject> Effect;

    void Hit() override;

private:
    static Routine RecycleLater(Handle<GameObject> effect);
};

}  // namespace cadence
