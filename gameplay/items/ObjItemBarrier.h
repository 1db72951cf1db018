#pragma once

#include "gameplay/items/IObjItem.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// A barrier: the ball dies when it is within reach as the clock passes it.
class ObjItemBarrier : public IObjItem {
public:
    Handle<GameObject> Effect;  // the crash effect

    bool IsRange() override;
    void Hit() override;
    void Recycle() override;
};

}  // namespace cadence
