#pragma once

#include "gameplay/items/ITrigger.h"

namespace cadence {

// The box at the end of the road: touching it finishes the song.
class TriggerGameOverBox : public ITrigger {
public:
    void Hit() override;
};

}  // namespace cadence
