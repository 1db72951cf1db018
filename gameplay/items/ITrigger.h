#pragma once

#include "gameplay/level/IObjGame.h"
#include "platform/Triggers.h"

namespace cadence {

// An object that reacts when the ball enters its trigger volume: it calls Hit().
class ITrigger : public IObjGame, public TriggerListener {
public:
    void OnTriggerEnter(GameObject& other) override;

    // Whether `other` carries the ball's tag.
    bool IsBall(const GameObject& other) const;
};

}  // namespace cadence
