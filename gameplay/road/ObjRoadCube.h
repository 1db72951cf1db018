#pragma once

#include "gameplay/road/IObjRoad.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;
class LeftRightMove;

// A tile: shows its side tiles, may slide, judges landings by the ball's lateral distance.
class ObjRoadCube : public IObjRoad {
public:
    float offset = 0;
    NoteList datas;             // with one side tile: this tile and the side tile, largest x first
    Handle<GameObject> Effect;  // the landing effect in use

    bool IsRange() override;
    void Create() override;
    void Hit() override;
    void Recycle() override;
    // Places the sliding tile so that it is at its chart x when the ball arrives.
    void SetMovePoint();

    // The slider of a sliding tile, or null.
    LeftRightMove* move() const;
};

}  // namespace cadence
