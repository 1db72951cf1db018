/*
 * Pins the rules of the daily reward: which date texts allow a claim, how the stored count moves,
 * which table rows and marks the cells show for a count, and when the offer may open by itself.
 * The tests that read or change stored state build a TestEngine first, while the cell test works
 * on plain numbers and needs none. Dates are passed in as text, so the results don't depend on the
 * day the tests run.
 */
#include <gtest/gtest.h>

#include "data/DailyReward.h"
#include "data/DataManager.h"
#include "platform/Preferences.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// Claims on a run of local dates, as the clock shows them: one claim per date text, the count
// moving on by one per claim whatever the gap, and cycling 5..9 after the tenth.
TEST(DailyRewardTest, OneClaimPerDateTextWithTheCountMovingOn) {
    test::TestEngine engine;
    struct Step {
        const char* today;
        bool claimable;
        int indexAfter;  // after claiming, when claimable
        const char* why;
    };
    const Step steps[] = {
        {"12/30/2026", true, 1, "first launch"},
        {"12/30/2026", false, 1, "23:59 the same day"},
        {"12/31/2026", true, 2, "00:01 after midnight"},
        {"12/30/2026", true, 3, "clock set back: another date text"},
        {"1/3/2027", true, 4, "days missed: no reset, no catching up"},
        {"1/4/2027", true, 5, "fifth claim: the repeating rows begin"},
        {"1/5/2027", true, 6, ""},
        {"1/6/2027", true, 7, ""},
        {"1/7/2027", true, 8, ""},
        {"1/8/2027", true, 9, ""},
        {"1/9/2027", true, 5, "after the tenth: back to the sixth row"},
        {"1/9/2027", false, 5, "the same day again"},
    };
    EXPECT_EQ(DailyReward::DayRewardIndex(), 0);
    for (const Step& step : steps) {
        EXPECT_EQ(DailyReward::IsGetReward(step.today), step.claimable) << step.why;
        // Only claimable steps are recorded, so on a refused step the index and the stored date
        // must still be those of the step before.
        if (step.claimable) DailyReward::RecordClaim(step.today);
        EXPECT_FALSE(DailyReward::IsGetReward(step.today)) << step.why;
        EXPECT_EQ(DailyReward::DayRewardIndex(), step.indexAfter) << step.why;
        EXPECT_EQ(DailyReward::CurrentGetRewardDay(), step.today) << step.why;
    }
}

TEST(DailyRewardTest, CellsShowTheCycleOfTheCount) {
    using Mark = DailyReward::Mark;
    struct Case {
        int index;
        int firstRow;
        Mark marks[DailyReward::kCellCount];
    };
    // The middle of a cycle follows the same sum: index 12 shows rows 5 to 9 with cell 2 current,
    // just as index 7 would, and -3 shows the same cells as 0.
    const Case cases[] = {
        {0, 0, {Mark::Current, Mark::Later, Mark::Later, Mark::Later, Mark::Later}},
        {2, 0, {Mark::Claimed, Mark::Claimed, Mark::Current, Mark::Later, Mark::Later}},
        {4, 0, {Mark::Claimed, Mark::Claimed, Mark::Claimed, Mark::Claimed, Mark::Current}},
        {5, 5, {Mark::Current, Mark::Later, Mark::Later, Mark::Later, Mark::Later}},
        {9, 5, {Mark::Claimed, Mark::Claimed, Mark::Claimed, Mark::Claimed, Mark::Current}},
        // A stored count out of range is read back into the cycle, never past the table.
        {12, 5, {Mark::Claimed, Mark::Claimed, Mark::Current, Mark::Later, Mark::Later}},
        {-3, 0, {Mark::Current, Mark::Later, Mark::Later, Mark::Later, Mark::Later}},
    };
    for (const Case& c : cases)
        for (int cell = 0; cell < DailyReward::kCellCount; ++cell) {
            EXPECT_EQ(DailyReward::RowPosition(c.index, cell), c.firstRow + cell) << c.index;
            EXPECT_EQ(DailyReward::MarkOf(c.index, cell), c.marks[cell]) << c.index << "/" << cell;
        }
    // 12 is taken as position 7 before it moves on, so the result is 8 and not 13.
    EXPECT_EQ(DailyReward::NextIndex(12), 8);
}

TEST(DailyRewardTest, TheAutomaticOfferWaitsForANewPlayerAndComesOncePerDay) {
    test::TestEngine engine;
    const char* today = "12/30/2026";
    EXPECT_TRUE(DailyReward::SkipsAutoOpen(today));  // first launch
    // A count above zero lets the offer through even while the player still counts as new.
    DataManager::SetClickSettlementHomeCount(2);
    EXPECT_FALSE(DailyReward::SkipsAutoOpen(today));
    // Back to zero, so the next check rests on the new-player flag alone.
    DataManager::SetClickSettlementHomeCount(0);
    DataManager::SetIsNewPlayer(false);
    EXPECT_FALSE(DailyReward::SkipsAutoOpen(today));
    // The mark belongs to one date text: 12/30 is skipped from here on, while 12/31 is offered
    // again.
    DailyReward::MarkOpened(today);
    EXPECT_TRUE(DailyReward::SkipsAutoOpen(today));
    EXPECT_FALSE(DailyReward::SkipsAutoOpen("12/31/2026"));
}

}  // namespace
}  // namespace cadence
