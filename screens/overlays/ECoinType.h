#pragma once

namespace cadence {

// The currency whose gain animation the currency bar plays.
enum class ECoinType { eCoin = 0, eReward = 1, eSkin = 2 };

}  // namespace cadence
