/*
 * Keeps the daily reward's claim count and dates in the preference store and derives the visible
 * cells from the count. Callers pass in the day text, so one value of Today can serve a check and
 * the record that follows it. RecordClaim does not test IsGetReward itself; the caller must do so
 * first.
 */
#include "data/DailyReward.h"

#include "data/DataManager.h"
#include "data/ShortDate.h"
#include "platform/Preferences.h"

namespace cadence {
namespace {

constexpr std::string_view kIndexKey = "DayRewardIndex";
constexpr std::string_view kClaimDayKey = "CurrentGetRewardDay";
constexpr std::string_view kOpenDayKey = "CurrentOpenRewardDayUI";
constexpr int kNewPlayerTripsHome = 2;

}  // namespace

int DailyReward::Fold(int index) {
    if (index < 0) return 0;
    if (index < kRowCount) return index;
    // Counts past the table wrap within the second half: 12 gives 5 + 7 % 5 = 7, and 10 gives 5.
    return kCellCount + (index - kCellCount) % kCellCount;
}

int DailyReward::DayRewardIndex() {
    return Fold(Preferences::Current().GetInt(kIndexKey, 0));
}

std::string DailyReward::CurrentGetRewardDay() {
    return Preferences::Current().GetString(kClaimDayKey);
}

std::string DailyReward::CurrentOpenRewardDayUI() {
    return Preferences::Current().GetString(kOpenDayKey);
}

std::string DailyReward::Today() {
    return ShortDate::Format(ShortDate::Today());
}

bool DailyReward::IsGetReward(std::string_view today) {
    return CurrentGetRewardDay() != today;
}

bool DailyReward::SkipsAutoOpen(std::string_view today) {
    if (CurrentOpenRewardDayUI() == today) return true;
    return DataManager::IsNewPlayer() &&
           DataManager::ClickSettlementHomeCount() < kNewPlayerTripsHome;
}

void DailyReward::MarkOpened(std::string_view today) {
    Preferences::Current().SetString(kOpenDayKey, today);
}

void DailyReward::RecordClaim(std::string_view today) {
    Preferences& store = Preferences::Current();
    // The day closes today's claim, and the count moves on to the next reward at once.
    store.SetString(kClaimDayKey, today);
    store.SetInt(kIndexKey, NextIndex(DayRewardIndex()));
}

int DailyReward::NextIndex(int index) {
    const int next = Fold(index) + 1;
    return next == kRowCount ? kCellCount : next;
}

int DailyReward::RowPosition(int index, int cell) {
    // With count 7, cell 2 maps to row 7; with count 2 it maps to row 2.
    return Fold(index) < kCellCount ? cell : cell + kCellCount;
}

DailyReward::Mark DailyReward::MarkOf(int index, int cell) {
    // Count 7 leaves 2, so cells 0 and 1 are claimed, cell 2 is current and the rest come later.
    // Count 5 leaves 0, which starts a fresh cycle with no cell claimed.
    const int current = Fold(index) % kCellCount;
    if (cell < current) return Mark::Claimed;
    return cell == current ? Mark::Current : Mark::Later;
}

}  // namespace cadence
