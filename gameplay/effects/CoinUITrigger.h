#pragma once

#include "platform/Component.h"

namespace cadence {

// Coin particles flying into the coin counter: a coin sound each time they reach it.
class CoinUITrigger : public Component {
public:
    // Called by the particle back end when the particles reach their trigger.
    void OnParticleTrigger();
};

}  // namespace cadence
