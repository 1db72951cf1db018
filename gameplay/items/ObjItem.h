#pragma once

#include "gameplay/items/IObjItem.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;
class LeftRightMove;

// A plain collectible; with IsHit 3 it slides. Early items of a first game carry an arrow.
class ObjItem : public IObjItem {
public:
    Handle<GameObject> 箭头;    // the guide arrow over the item
    Handle<GameObject> Effect;  // the collect effect

    void Create() override;
    void Hit() override;
    void Recycle() override;

    LeftRightMove* move() const;
};

}  // namespace cadence
