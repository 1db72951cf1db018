#pragma once

#include "gameplay/items/IObjItem.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// An accent item: collecting it flashes the accent effect around the ball.
class ObjItemZhongYin : public IObjItem {
public:
    Handle<GameObject> Effect;

    void Hit() override;
    void Recycle() override;
};

}  // namespace cadence
