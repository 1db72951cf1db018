/*
 * Loads small made-up tables through the table managers and checks lookup, unlock state, template
 * preloading and task progress. A manager reads the table named by its TableName, keeps the
 * records in table order and indexes them by Id; unlock flags, ad counts and the task index go to
 * the engine's preferences. The fixture supplies sealed tables together with template resources,
 * some broken or absent on purpose, so the failure paths run too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data/ActorData.h"
#include "data/ItemDataManager.h"
#include "data/OutfitDataManager.h"
#include "data/RoadDataManager.h"
#include "data/TaskDataManager.h"
#include "platform/Preferences.h"
#include "tests/data/SealedTable.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

using test::SealedTable;

// Row 3 has Id 0 and the last two rows share Id 1003, so position and key lead to different
// records.
constexpr const char* kBalls =
    "id\tname\tmodel\tunlock\tprice\ticon\tgrade\n"
    "Id\tName\tModel\tUnlockType\tUnlockNum\tIcon\tLevel\n"
    "1000\tball_a\tBallA\t0\t\ticon_a\t1\n"
    "1001\tball_b\tBallB\t3\t\ticon_b\t1\n"
    "1002\tball_c\tBallC\t1\t3\ticon_c\t2\n"
    "0\tball_zero\tZero\t1\t5\ticon_z\t1\n"
    "1003\tball_d\tBallD\t2\t1|3\ticon_d\t3\n"
    "1003\tball_d2\tBallD2\t5\t\ticon_d2\t3\n";

class TestBalls : public OutfitDataManager<TestBalls> {
public:
    static std::string TableName() { return "TestBalls"; }
};

class MissingTable : public TableManager<ActorData, MissingTable> {
public:
    static std::string TableName() { return "NoSuchTable"; }
};

class TableManagerTest : public ::testing::Test {
protected:
    // RoadD holds an array where an object is needed and Slide has no resource, which gives
    // preloading one failure of each kind.
    TableManagerTest()
        : engine_(test::TestEngine::ResourceFiles{
              SealedTable("TestBalls", kBalls),
              SealedTable("Road", "c\nId\tModel\n2000\tRoadA\n2003\tRoadD\n"),
              SealedTable("Item", "c\nId\tModel\n5000\tLong\n5003\tSlide\n"),
              SealedTable("Task", "c\nId\tTaskType\tTaskValue\n1\t1\t3\n2\t2\t9\n"),
              {"Game/Road/RoadA.json", R"({"name": "RoadA"})"},
              {"Game/Road/RoadLength1.json", R"({"name": "L1"})"},
              {"Game/Road/RoadLength4.json", R"({"name": "L4"})"},
              {"Game/Road/RoadD.json", "[1, 2]"},
              {"Game/Item/Long.json", R"({"name": "Long"})"},
              {"Game/Item/LongLength.json", R"({"name": "LongLength"})"}}) {}
    test::TestEngine engine_;
};

TEST_F(TableManagerTest, KeysIndexTheLaterRecordAndSkipZero) {
    TestBalls& balls = TestBalls::Instance();
    EXPECT_EQ(balls.GetAllCount(), 6);
    EXPECT_EQ(balls.GetItem(0), nullptr);
    EXPECT_EQ(balls.GetItemIndex(3).Name, "ball_zero");
    ASSERT_NE(balls.GetItem(1003), nullptr);
    EXPECT_EQ(balls.GetItem(1003)->Name, "ball_d2");
    EXPECT_FALSE(balls.ContainsItem(999));
    EXPECT_EQ(balls.GetItem(1002)->GetUnlockNum(0), 3);
    // Ball 1002 lists one number, so index 1 lies past its end and reads as INT_MAX.
    EXPECT_EQ(balls.GetItem(1002)->GetUnlockNum(1), INT_MAX);
    // Read by position, because key 1003 leads to ball_d2. The cell 1|3 splits into 1 and 3.
    EXPECT_EQ(balls.GetItemIndex(4).GetUnlockNum(1), 3);
}

TEST_F(TableManagerTest, UnlockStateLivesInTheProfile) {
    TestBalls& balls = TestBalls::Instance();
    ActorData& included = *balls.GetItem(1001);
    ActorData& coin = *balls.GetItem(1002);
    EXPECT_TRUE(included.IsUnlock());
    EXPECT_FALSE(coin.IsUnlock());
    EXPECT_EQ(coin.LockType(), LockType::Coin);  // defaults to the table's type
    std::vector<std::string> locked;
    for (ActorData* a : balls.GetInLockList())
        locked.push_back(a->Name);
    // Types 1 and 2 are locked until stored otherwise; 0, 3 and 5 are not. ball_zero is listed
    // although its key is not indexed.
    EXPECT_EQ(locked, (std::vector<std::string>{"ball_c", "ball_zero", "ball_d"}));
    coin.SetIsUnlock(true);
    coin.SetAdPlayCount(2);
    EXPECT_TRUE(coin.IsUnlock());
    EXPECT_EQ(engine_->preferences().GetInt("Actor_1002_isUnlock"), 1);
    EXPECT_EQ(engine_->preferences().GetInt("AdPlayCount_1002_LockType"), 2);
    EXPECT_EQ(balls.GetInLockList().size(), 2u);
}

TEST_F(TableManagerTest, AMissingTableLeavesTheManagerEmpty) {
    test::LogCapture log;
    MissingTable& missing = MissingTable::Instance();
    EXPECT_EQ(missing.GetAllCount(), 0);
    EXPECT_EQ(missing.GetItem(1), nullptr);
    EXPECT_TRUE(log.Contains("Table paser err: NoSuchTable is null."));
}

TEST_F(TableManagerTest, TemplatesPreloadOneByOneIntoTheirSlots) {
    test::LogCapture log;
    RoadDataManager& roads = RoadDataManager::Instance();
    ItemDataManager& items = ItemDataManager::Instance();
    bool done = false;
    // The routine reads its captures from this lambda while it runs, so the lambda must outlive
    // it; a call on a temporary would not do. The two preloads run one after the other.
    auto both = [&]() -> Routine {
        co_await roads.PreLoadPrefabs();
        co_await items.PreLoadPrefabs();
        done = true;
    };
    engine_->routines().Start(both());
    for (int i = 0; i < 50 && !done; ++i)
        engine_.Frames(1);
    ASSERT_TRUE(done);
    EXPECT_EQ(roads.GetItem(2000)->resObj, "Game/Road/RoadA");
    EXPECT_EQ(roads.GetItem(2000)->resObjLength, "Game/Road/RoadLength1");
    EXPECT_EQ(roads.GetItem(2003)->resObj, "");  // not a template object
    // The two slots fill independently: the failed main template does not keep the length template
    // out.
    EXPECT_EQ(roads.GetItem(2003)->resObjLength, "Game/Road/RoadLength4");
    EXPECT_EQ(items.GetItem(5000)->resObjLength, "Game/Item/LongLength");
    EXPECT_EQ(items.GetItem(5003)->resObj, "");  // missing
    EXPECT_TRUE(log.Contains("Game/Road/RoadD is not a template object"));
    EXPECT_TRUE(log.Contains("resource not found: Game/Item/Slide"));
}

TEST_F(TableManagerTest, TaskIndicesAndStarProgress) {
    TaskDataManager& tasks = TaskDataManager::Instance();
    EXPECT_EQ(tasks.GetItem(2)->TempTaskVale, 9);
    EXPECT_EQ(tasks.CurrentTaskData().Id, 1);
    engine_->preferences().SetFloat("StarCount", 5);
    // Five stars meet the target of 3 in task 1; task 2 reports the same 5 against its 9.
    EXPECT_TRUE(tasks.GetItem(1)->isComplate());
    EXPECT_EQ(tasks.GetItem(2)->SelfTaskValue(), 5.0f);
    TaskDataManager::SetTaskIndex(1);
    EXPECT_EQ(engine_->preferences().GetInt("Task_Index"), 1);
    // The index is a position from 0, so 1 means the second record, with Id 2.
    EXPECT_EQ(tasks.CurrentTaskData().Id, 2);
    tasks.Reload();  // the run-time copy of each target is made again
    EXPECT_EQ(tasks.GetItem(2)->TempTaskVale, 9);
}

}  // namespace
}  // namespace cadence
