#pragma once

#include "gameplay/items/ITrigger.h"

namespace cadence {

// A coin on the road: the ball picks it up by touching it.
class CoinTigger : public ITrigger {
public:
    void Hit() override;

    // Coins a pickup is worth in a song of that difficulty.
    static int CoinsFor(int difficultyLevel);
};

}  // namespace cadence
