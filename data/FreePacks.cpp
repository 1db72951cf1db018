/*
 * Decides whether a daily pack is free by comparing the stamp kept in DataManager with the local
 * clock, and writes a new stamp on a claim. The checks change nothing, so the caller must stamp
 * each claim itself.
 */
#include "data/FreePacks.h"

#include "data/DataManager.h"

namespace cadence {

bool FreePacks::IsFree(std::string_view stamp, const LocalDateTime& now) {
    const auto claimed = LocalDateTime::Parse(stamp);
    if (!claimed) return true;
    const std::int64_t age = LocalDateTime::SecondsBetween(*claimed, now);
    // An age of 86399 seconds is still refused; 86400 is accepted.
    return age < 0 || age >= kRefreshSeconds;
}

bool FreePacks::GetCoinRewardFree() {
    return IsFree(DataManager::CurrentCoinRefreshTime(), LocalDateTime::Now());
}

bool FreePacks::GetADRewardFree() {
    return IsFree(DataManager::CurrentRewardRefreshTime(), LocalDateTime::Now());
}

void FreePacks::StampCoinClaim() {
    DataManager::SetCurrentCoinRefreshTime(LocalDateTime::Now().Format());
}

void FreePacks::StampRewardClaim() {
    DataManager::SetCurrentRewardRefreshTime(LocalDateTime::Now().Format());
}

}  // namespace cadence
