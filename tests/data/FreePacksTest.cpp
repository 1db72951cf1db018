/*
 * Checks the stored form of a local moment and the 24-hour wait that is built on it. A claim is
 * kept as text, so a free pack depends on Format and Parse agreeing to the second. The last test
 * runs the same path through the stored stamps of the two packs.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/FreePacks.h"
#include "data/LocalDateTime.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

LocalDateTime At(int year, int month, int day, int hour, int minute, int second) {
    return {{year, month, day}, hour, minute, second};
}

TEST(LocalDateTimeTest, TheStoredTextReadsBackToTheSameSecond) {
    struct Case {
        LocalDateTime moment;
        const char* text;
    };
    // The hour runs on a 12-hour clock: 17 becomes 5 PM, 0 becomes 12 AM and 12 stays 12 PM.
    // Minutes and seconds have two digits, while month, day and hour are not padded.
    const Case cases[] = {
        {At(2026, 12, 30, 17, 6, 28), "12/30/2026 5:06:28 PM"},
        {At(2027, 1, 1, 0, 0, 0), "1/1/2027 12:00:00 AM"},
        {At(2024, 2, 29, 12, 59, 59), "2/29/2024 12:59:59 PM"},
        {At(2026, 7, 4, 9, 5, 0), "7/4/2026 9:05:00 AM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.moment.Format(), c.text);
        EXPECT_EQ(LocalDateTime::Parse(c.text), c.moment) << c.text;
    }
    // In turn these lack a time, use hour 13 with PM, have a one-digit minute, name a day February
    // doesn't have, and lack the AM or PM.
    for (const char* bad : {"", "12/30/2026", "12/30/2026 13:00:00 PM", "12/30/2026 5:6:28 PM",
                            "2/30/2026 5:06:28 PM", "12/30/2026 5:06:28"})
        EXPECT_FALSE(LocalDateTime::Parse(bad)) << bad;
}

TEST(FreePacksTest, APackIsFreeAgainAfterTwentyFourHours) {
    const LocalDateTime claimed = At(2026, 12, 31, 20, 15, 0);
    const std::string stamp = claimed.Format();
    struct Case {
        LocalDateTime now;
        bool free;
    };
    const Case cases[] = {
        {At(2026, 12, 31, 20, 15, 0), false},  // just claimed
        {At(2027, 1, 1, 20, 14, 0), false},    // 23 h 59 min, over the year's end
        {At(2027, 1, 1, 20, 14, 59), false},
        {At(2027, 1, 1, 20, 15, 0), true},  // exactly 24 h
        {At(2027, 3, 1, 8, 0, 0), true},
        {At(2026, 12, 31, 20, 14, 0), true},  // the clock was set back past the claim
    };
    for (const Case& c : cases)
        EXPECT_EQ(FreePacks::IsFree(stamp, c.now), c.free) << c.now.Format();
    // A stamp that can't be read as a moment counts as free, so bad data can't lock a pack for
    // good.
    EXPECT_TRUE(FreePacks::IsFree("", claimed));
    EXPECT_TRUE(FreePacks::IsFree("not a date", claimed));
}

TEST(FreePacksTest, EachFreeClaimStampsOnlyItsOwnPack) {
    test::TestEngine engine;
    EXPECT_TRUE(FreePacks::GetCoinRewardFree());
    EXPECT_TRUE(FreePacks::GetADRewardFree());
    FreePacks::StampCoinClaim();
    EXPECT_FALSE(FreePacks::GetCoinRewardFree());
    EXPECT_TRUE(FreePacks::GetADRewardFree());
    // The stamp must be readable: one that Parse refuses would leave the pack free straight after
    // its claim.
    EXPECT_TRUE(LocalDateTime::Parse(DataManager::CurrentCoinRefreshTime()));
    FreePacks::StampRewardClaim();
    EXPECT_FALSE(FreePacks::GetADRewardFree());
    EXPECT_TRUE(LocalDateTime::Parse(DataManager::CurrentRewardRefreshTime()));
}

}  // namespace
}  // namespace cadence
