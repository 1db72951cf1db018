#pragma once

#include "platform/Routine.h"

namespace cadence {

// Loading contract of the gameplay managers: the level build runs each one's Load to its
// end, in a fixed order.
class IGameMgr {
public:
    virtual ~IGameMgr() = default;
    virtual Routine Load() = 0;
};

}  // namespace cadence
