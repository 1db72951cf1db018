#include "screens/result/HitCoinRule.h"

#include <array>

namespace cadence {
namespace {

// Level 3 songs are the longest and densest charts; their factor keeps the step from
// level 2 about as large as the one before it.
constexpr std::array<int, 4> kMultipliers = {1, 3, 6, 10};

}  // namespace

int HitCoinRule::Multiplier(int difficultyLevel) {
    if (difficultyLevel < 0 || difficultyLevel >= static_cast<int>(kMultipliers.size()))
        return kMultipliers[0];
    return kMultipliers[static_cast<std::size_t>(difficultyLevel)];
}

int HitCoinRule::BaseCoins(float ratio) {
    if (ratio >= 0.9f) return 45;
    if (ratio >= 0.6f) return 30;
    if (ratio >= 0.3f) return 15;
    if (ratio >= 0.1f) return 5;
    return 0;
}

int HitCoinRule::GetHitAddCoin(int hitNum, int itemCount, int tileCount, int difficultyLevel) {
    const int total = itemCount + tileCount;
    if (total <= 0 || hitNum <= 0) return 0;
    const float ratio = static_cast<float>(hitNum) / static_cast<float>(total);
    return BaseCoins(ratio) * Multiplier(difficultyLevel);
}

}  // namespace cadence
