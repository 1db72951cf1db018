#pragma once

#include <cstdint>
#include <string_view>

#include "data/LocalDateTime.h"

namespace cadence {

// The shop's free coin and reward-ticket packs: each may be claimed free once a day, counted
// from the stamp of its last free claim.
class FreePacks {
public:
    static constexpr std::int64_t kRefreshSeconds = 24 * 60 * 60;

    // True when a pack last claimed free at `stamp` may be claimed free at `now`: no stamp,
    // one 24 hours old or older, or one that cannot count against this clock (unreadable, or
    // later than now after the clock was set back), which must not lock the pack for good.
    static bool IsFree(std::string_view stamp, const LocalDateTime& now);

    static bool GetCoinRewardFree();
    static bool GetADRewardFree();
    // Records a free claim now.
    static void StampCoinClaim();
    static void StampRewardClaim();
};

}  // namespace cadence
