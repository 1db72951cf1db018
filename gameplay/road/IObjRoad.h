#pragma once

#include "gameplay/level/IObjGame.h"

namespace cadence {

// Base of tiles and long roads: judges the ball's landing.
class IObjRoad : public IObjGame {
public:
    bool isSon = false;  // the object shows a side tile

    // Whether the ball is within the lateral range of this road.
    virtual bool IsRange() { return true; }
    // At take-off from this tile.
    virtual void JumpStart() {}
    // The landing judgement: perfect within range or after a jump onto a long road,
    // otherwise the ball dies.
    virtual void JumpEnd();
};

}  // namespace cadence
