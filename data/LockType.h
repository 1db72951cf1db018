#pragma once

namespace cadence {

// How an outfit is unlocked. Adv: by watching rewarded advertisements; Included: open to
// every player; Activty: granted by an event such as the daily reward.
enum class LockType { Free = 0, Coin = 1, Adv = 2, Included = 3, Try = 4, Activty = 5 };

}  // namespace cadence
