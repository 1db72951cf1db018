#pragma once

#include "platform/Component.h"

namespace cadence {

// Moves an object laid out for the level's start (the scenery) back along the road by `z`
// while a first game opens with the guide, which runs on the road before the level. The
// scene picks `z` so that the start and every point a guide death rewinds to lie over it.
class ShiftedForGuide : public Component {
public:
    float z = 0;

protected:
    void Init() override;
};

}  // namespace cadence
