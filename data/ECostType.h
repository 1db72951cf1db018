#pragma once

namespace cadence {

// What a payment is taken from. Gem means coins.
enum class ECostType { Free = 0, Star = 1, Gem = 2, Skin = 3, AdReward = 4 };

}  // namespace cadence
