#pragma once

namespace cadence {

// Coins a finished round pays for its landing accuracy: perfect landings over everything the
// level put on the road, in four bands, times a factor that grows with the song's difficulty.
class HitCoinRule {
public:
    // 1, 3, 6 and 10 for difficulty levels 0 to 3; levels outside that pay like level 0.
    static int Multiplier(int difficultyLevel);
    // 45 from a ratio of 0.9, 30 from 0.6, 15 from 0.3, 5 from 0.1, else 0.
    static int BaseCoins(float ratio);
    // A level with nothing on it pays nothing (its ratio would divide by zero).
    static int GetHitAddCoin(int hitNum, int itemCount, int tileCount, int difficultyLevel);
};

}  // namespace cadence
