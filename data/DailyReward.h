#pragma once

#include <string>
#include <string_view>

namespace cadence {

// The stored state of the daily reward and its rules. Three keys hold it: the number of
// claims so far (folded into 0..9), the date of the last claim and the date the screen last
// opened. Dates are the local day's short date text and compare as text: another text is
// another day, so a claim at 23:59 and one at 00:01 are both allowed.
//
// Five day cells show at a time. The first five claims use rows 0..4 of the table; every
// later cycle of five uses rows 5..9.
class DailyReward {
public:
    static constexpr int kCellCount = 5;
    static constexpr int kRowCount = 10;

    enum class Mark { Later, Current, Claimed };

    // The stored claim count, 0..9 (an out-of-range stored value is folded back into it).
    static int DayRewardIndex();
    static std::string CurrentGetRewardDay();
    static std::string CurrentOpenRewardDayUI();

    // The local date as stored ("12/30/2026").
    static std::string Today();

    // True while `today`'s reward is not claimed.
    static bool IsGetReward(std::string_view today);
    // An automatic offer is skipped when the screen opened today already, or while the player
    // is new (first launch, fewer than two trips home from the result screen).
    static bool SkipsAutoOpen(std::string_view today);
    static void MarkOpened(std::string_view today);
    // Stores `today` as the last claim and advances the claim count.
    static void RecordClaim(std::string_view today);

    // The claim count after one more claim: 0, 1, ..., 9, then 5 again.
    static int NextIndex(int index);
    // The table position of cell `cell` (0..4) while the count is `index`.
    static int RowPosition(int index, int cell);
    static Mark MarkOf(int index, int cell);
    // Any stored count read as one of 0..9.
    static int Fold(int index);
};

}  // namespace cadence
