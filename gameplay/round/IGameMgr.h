#pragma once

#include "platform/Routine.h"

namespace cadence {

class RoundContext;

// Loading contract of the gameplay managers: the level build gives each the round it loads
// for and runs each one's Load to its end, in a fixed order. The round is taken back when
// the game scene goes.
class IGameMgr {
public:
    virtual ~IGameMgr() = default;
    virtual Routine Load() = 0;

    RoundContext* round = nullptr;
};

}  // namespace cadence
