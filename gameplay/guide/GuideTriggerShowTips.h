#pragma once

#include "gameplay/items/ITrigger.h"

namespace cadence {

// Shows a guide tip on the HUD as the ball passes (or hides the tips). Its position is also a
// checkpoint: a guide death rewinds the ball to 10 units before it.
class GuideTriggerShowTips : public ITrigger {
public:
    int GuideIndex = 0;  // which tip
    bool isShow = true;  // false: hide the tips

    void Hit() override;
};

}  // namespace cadence
