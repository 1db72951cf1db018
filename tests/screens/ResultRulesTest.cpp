/*
 * Checks the rules applied when a round ends: coins for hits, box rewards, stars and best scores,
 * the single payout, the gift and the sequence of tasks. The first tests call pure functions with
 * tables of boundary values. The others share a fixture that resets the static profile data, loads
 * a small task table and records analytics events, because these rules read and write state that
 * outlives a single object.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "data/SongData.h"
#include "data/TaskDataManager.h"
#include "platform/Analytics.h"
#include "screens/result/HitCoinRule.h"
#include "screens/result/ResultRecord.h"
#include "screens/result/RoundTask.h"
#include "screens/rewards/BoxRewardDraw.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(HitCoinRuleTest, BandsTimesDifficulty) {
    struct Case {
        // The ratio is hits / (items + tiles), and difficulty selects the factor its band is
        // multiplied by.
        int hits, items, tiles, difficulty, coins;
    };
    // At the lowest level a ratio of 0.9 pays 45, 0.6 pays 30 and 0.1 pays 5. Level 2 pays six
    // times that, so 90 of 100 hits give 45 * 6 = 270 and 89 drop to 30 * 6 = 180.
    const Case cases[] = {
        {90, 80, 20, 2, 270},  // r = 0.9 at level 2
        {89, 80, 20, 2, 180},  // just under 0.9
        {60, 50, 50, 0, 30},   {30, 50, 50, 1, 45},
        {10, 50, 50, 0, 5},    {999, 5000, 5000, 0, 0},  // r = 0.0999
        {100, 60, 40, 3, 450},                           // level 3 pays ten times
        {100, 60, 40, 7, 45},                            // an unknown level pays like level 0
        {5, 0, 0, 2, 0},                                 // an empty level divides by nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitCoinRule::GetHitAddCoin(c.hits, c.items, c.tiles, c.difficulty), c.coins)
            << c.hits << "/" << c.items << "+" << c.tiles << " level " << c.difficulty;
}

TEST(BoxRewardDrawTest, CoinBandsAndSongOdds) {
    struct Case {
        int type, draw, coins;
    };
    // The draws sit on both sides of each band's edge, and the edge itself belongs to the higher
    // band: type 1 pays 100 at 74 and 200 at 75. A type outside 1 to 3 pays nothing.
    const Case cases[] = {{1, 74, 100}, {1, 75, 200}, {1, 94, 200}, {1, 95, 300},
                          {2, 59, 100}, {2, 60, 200}, {2, 90, 300}, {3, 39, 100},
                          {3, 40, 200}, {3, 80, 300}, {4, 10, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxRewardDraw::Coins(c.type, c.draw), c.coins) << c.type << " " << c.draw;
    // Type 1 wins no song even at 99, type 2 wins from 50 upwards, and type 3 wins already at 0.
    EXPECT_FALSE(BoxRewardDraw::WinsSong(1, 99));
    EXPECT_FALSE(BoxRewardDraw::WinsSong(2, 49));
    EXPECT_TRUE(BoxRewardDraw::WinsSong(2, 50));
    EXPECT_TRUE(BoxRewardDraw::WinsSong(3, 0));
}

class ResultProfileTest : public ::testing::Test {
protected:
    // Tab-separated text with two heading rows, the second holding the field names, followed by
    // ten tasks.
    static std::string TaskTable() {
        std::string text =
            "ID\tType\tStars\tContents\tCoins\nId\tTaskType\tTaskValue\tRewardType\t"
            "RewardValue\n";
        // The targets rise to 65, the value from which the repeated tasks go on growing.
        const int targets[] = {2, 5, 9, 14, 20, 27, 35, 44, 54, 65};
        for (int i = 0; i < 10; ++i)
            text += std::to_string(i + 1) + "\t" + std::to_string(i % 3 + 1) + "\t" +
                    std::to_string(targets[i]) + "\tCoin\t100\n";
        return text;
    }
    ResultProfileTest() : engine_({test::SealedTable("Task", TaskTable())}) {
        // The star and coin counts are static, so what an earlier test left behind would spoil the
        // exact totals expected here.
        DataManager::ResetProcessState();
        Analytics::SetSink(&events_);
        // Has to come after the engine is built, since the engine is given the task table that is
        // loaded here.
        TaskDataManager::Instance().Reload();
        song_.SongId = 42;
    }
    // Detaches the recorder while it still exists; members are destroyed only after this body, and
    // the static sink would otherwise point to a dead object.
    ~ResultProfileTest() override { Analytics::SetSink(nullptr); }

    test::TestEngine engine_;
    AnalyticsRecorder events_;
    SongData song_;
};

TEST_F(ResultProfileTest, StarsAddUpButASongKeepsItsBest) {
    // The result tells whether the song's own best went up, not whether stars were added.
    EXPECT_TRUE(ResultRecord::AddStars(song_, 3));
    EXPECT_FALSE(ResultRecord::AddStars(song_, 3));  // a replay adds to the total only
    EXPECT_FALSE(ResultRecord::AddStars(song_, 1));
    // All three rounds count towards the total, 3 + 3 + 1, while the song keeps 3.
    EXPECT_EQ(DataManager::StarCount(), 7.0f);
    EXPECT_EQ(song_.StarNum(), 3);

    SongData trial;
    trial.SongId = 43;
    // A song of this unlock type earns nothing: neither the total nor its own stars change.
    trial.UnlockType = static_cast<int>(EUnlockType::eCoin);
    EXPECT_FALSE(ResultRecord::AddStars(trial, 2));
    EXPECT_EQ(DataManager::StarCount(), 7.0f);
    EXPECT_EQ(trial.StarNum(), 0);
}

TEST_F(ResultProfileTest, BestScoreOnlyRises) {
    // Returns the best score after the call, so a lower score gets the earlier best back.
    EXPECT_EQ(ResultRecord::StoreBestScore(song_, 500), 500);
    EXPECT_EQ(ResultRecord::StoreBestScore(song_, 300), 500);
    EXPECT_EQ(ResultRecord::StoreBestScore(song_, 800), 800);
}

TEST_F(ResultProfileTest, CoinsArePaidOncePerResult) {
    ResultRecord record;
    // Both amounts are paid together, 12 + 30 = 42. Begin also makes the record payable again,
    // which the second result below relies on.
    record.Begin(12, 30);
    EXPECT_TRUE(record.CreditCoins());
    EXPECT_FALSE(record.CreditCoins());  // leaving the screen later
    EXPECT_EQ(DataManager::CoinCount(), 42.0f);
    record.Begin(5, 0);  // the next result owes its own
    EXPECT_TRUE(record.CreditCoins());
    EXPECT_EQ(DataManager::CoinCount(), 47.0f);
    // Asserted, because taking the last event of an empty list is undefined.
    ASSERT_FALSE(events_.events().empty());
    EXPECT_EQ(events_.events().back().name, "gain_coin");
    EXPECT_EQ(events_.events().back().properties["way"], "overReward");
}

TEST_F(ResultProfileTest, GiftOnTheSecondResultOnly) {
    DataManager::SetOpenSettlementCount(1);
    EXPECT_FALSE(ResultRecord::OffersNewSongGift());
    DataManager::SetOpenSettlementCount(2);
    EXPECT_TRUE(ResultRecord::OffersNewSongGift());
    // The count is still 2, so only this flag withdraws the offer.
    DataManager::SetIsShowFirstPopReward(true);
    EXPECT_FALSE(ResultRecord::OffersNewSongGift());
}

TEST_F(ResultProfileTest, TasksRunThroughTheTableThenRepeatWithGrowingTargets) {
    RoundTask task(TaskDataManager::Instance());
    for (int box = 0; box < 10; ++box) {
        // Each Advance moves one row on, and the loop ends after leaving the tenth.
        ASSERT_EQ(TaskDataManager::TaskIndex(), box);
        task.Advance();
    }
    // Past the end the index goes back to 3, not to 0, while the real index keeps counting and
    // stands at 10.
    EXPECT_EQ(TaskDataManager::TaskIndex(), 3);
    EXPECT_EQ(TaskDataManager::TaskRealIndex(), 10);
    // Each repeated task asks for 5 more than the one before, starting from the table's last
    // target: 70, then 75.
    EXPECT_EQ(task.Current()->TaskValue, 65 + 5);
    task.Advance();
    EXPECT_EQ(task.Current()->TaskValue, 65 + 10);

    // The target is held against the total number of stars and is met on reaching it, so 74 falls
    // short and 75 is enough.
    DataManager::SetStarCount(74);
    EXPECT_FALSE(task.Current()->isComplate());
    DataManager::SetStarCount(75);
    EXPECT_TRUE(task.Current()->isComplate());
}

}  // namespace
}  // namespace cadence
