#pragma once

#include "gameplay/level/IObjGame.h"

namespace cadence {

// Base of the items of the chart: judged once when the clock reaches them.
class IObjItem : public IObjGame {
public:
    bool isInit = false;

    // Whether the ball is within the item's lateral range.
    virtual bool IsRange();
    // The judgement: in range collects the item (perfect), out of range is a miss (good);
    // barriers give no feedback. An inactive item (collected, cleared) is not judged.
    virtual void PublicHit();
};

}  // namespace cadence
