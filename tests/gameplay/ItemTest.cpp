#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "gameplay/CoinTigger.h"
#include "gameplay/GameMgr.h"
#include "gameplay/InputManager.h"
#include "gameplay/ItemMgr.h"
#include "gameplay/ObjItem.h"
#include "gameplay/ObjItemLength.h"
#include "gameplay/PlayerMgr.h"
#include "gameplay/RoadMgr.h"
#include "gameplay/SceneGame.h"
#include "gameplay/SceneObjMgr.h"
#include "gameplay/TriggerChangTwoBall.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;
using test::PutBall;
using test::SetX;

IObjItem& Item(std::size_t i) {
    return *SceneGame::Instance()->mParam.ItemNoteDatas.at(i)->itemObj.Get();
}

IObjItem& Barrier(std::size_t i) {
    return *SceneGame::Instance()->mParam.BarrierNoteDatas.at(i)->itemObj.Get();
}

TEST(ItemTest, ItemsAndBarriersJudgeTheBallsLateralDistance) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{{256, 9000, 0, 2}, {256, 20000, 0, 0}, {256, 20000, 0, 5}}));
    world.Start();
    IObjItem& gem = Item(0);
    IObjItem& barrier = Barrier(0);
    SetX(gem.transform(), 0.5f);
    SetX(barrier.transform(), 0.0f);
    struct Case {
        IObjItem* item;
        float ball;
        bool inRange;
    };
    for (const Case& c : {Case{&gem, 1.49f, true},
                          {&gem, 1.5f, false},
                          {&gem, -0.49f, true},
                          {&gem, -0.5f, false},
                          {&barrier, 0.69f, true},
                          {&barrier, 0.7f, false},
                          {&barrier, -0.7f, false}}) {
        PutBall(c.ball);
        EXPECT_EQ(c.item->IsRange(), c.inRange) << c.ball;
    }

    // Out of range: a barrier passes without a word, an item breaks the combo.
    GameMgr& game = *GameMgr::Instance();
    game.ComBoNum = 4;
    PutBall(1.5f);
    barrier.PublicHit();
    EXPECT_TRUE(world.screens.hits.empty());
    gem.PublicHit();
    EXPECT_EQ(world.screens.hits, (std::vector<ERoadResult>{ERoadResult::eGood}));
    EXPECT_EQ(game.ComBoNum, 0);
    EXPECT_EQ(game.MissNum, 1);
    // In range: collected once; an inactive item is never judged again.
    PutBall(1.49f);
    gem.PublicHit();
    EXPECT_FALSE(gem.gameObject().activeSelf());
    gem.PublicHit();
    EXPECT_EQ(world.screens.hits.size(), 2u);
    EXPECT_EQ(world.screens.hits[1], ERoadResult::ePrefect);
    EXPECT_TRUE(dynamic_cast<ObjItem&>(gem).Effect);  // the collect effect rides with the ball

    PutBall(0.69f);
    barrier.PublicHit();
    EXPECT_EQ(game.mEGameState, EGameState::eGameDie);
    EXPECT_FALSE(PlayerMgr::Instance()->player->gameObject().activeSelf());  // hidden, no fall
    EXPECT_TRUE(barrier.gameObject().activeSelf());
    EXPECT_EQ(world.screens.hits.size(), 2u);
}

// Rides a 1 s long item from its start and counts what the HUD is told.
TEST(ItemTest, RidingALongItemEarnsAPerfectEveryFifthOfASecond) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}, {256, 2000, 3000, 0}}));
    auto* item = dynamic_cast<ObjItemLength*>(&Item(0));
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->length, 10.0f);
    EXPECT_FLOAT_EQ(item->end->transform().localPosition().z, 10.0f);
    world.Start();
    ASSERT_TRUE(world.RunUntil([&] { return !item->gameObject().activeSelf(); }));
    const auto& hits = world.screens.hits;
    EXPECT_GE(hits.size(), 5u);
    EXPECT_LE(hits.size(), 6u);
    EXPECT_EQ(std::count(hits.begin(), hits.end(), ERoadResult::ePrefect),
              static_cast<long>(hits.size()));
    EXPECT_FALSE(item->Effect->activeSelf());
    EXPECT_TRUE(PlayerMgr::Instance()->player->UpdateAction.empty());
}

TEST(ItemTest, LeavingALongItemCountsAMissEveryFrame) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}, {256, 2000, 3000, 0}}));
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 2.4f; }));
    PutBall(1.5f);  // off the item for the rest of it
    const std::size_t riding = world.screens.hits.size();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 3.1f; }));
    const auto& hits = world.screens.hits;
    const auto misses =
        std::count(hits.begin() + static_cast<long>(riding), hits.end(), ERoadResult::eGood);
    EXPECT_NEAR(static_cast<double>(misses), 0.6 * 60, 2.0);
    EXPECT_EQ(GameMgr::Instance()->ComBoNum, 0);
}

TEST(ItemTest, CoinsPerPickupFollowTheDifficulty) {
    for (const auto& [difficulty, coins] : {std::pair{0, 1}, {1, 3}, {2, 2}, {3, 1}})
        EXPECT_EQ(CoinTigger::CoinsFor(difficulty), coins) << difficulty;
}

TEST(ItemTest, FirstGameArrowsOverTheFirstTenItems) {
    test::GameplayWorld world(/*firstGame=*/true);
    std::vector<Note> notes{{256, 1000, 0, 2}};
    for (int i = 0; i < 12; ++i)
        notes.push_back({256, 20000 + 100 * i, 0, 0});
    ASSERT_TRUE(world.BuildLevel(1, notes));
    auto arrow = [](std::size_t i) {
        return static_cast<bool>(dynamic_cast<ObjItem&>(Item(i)).箭头);
    };
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_TRUE(arrow(i)) << i;
    EXPECT_EQ(DataManager::ArrowIndex, 7);
    DataManager::ArrowIndex = 9;
    const NoteList& items = SceneGame::Instance()->mParam.ItemNoteDatas;
    items[7]->CreateItem(false);
    items[8]->CreateItem(false);
    EXPECT_TRUE(arrow(7));
    EXPECT_FALSE(arrow(8));
    DataManager::ArrowIndex = 0;
}

TEST(ItemTest, TwinBallSplitsOnceAndTheClockRunsOncePerFrame) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}, {256, 10000, 0, 2}}));
    world.Start();
    PutBall(0.8f);
    GameObject* trigger = ObjectPool::Current().Spawn("Game/Trigger/TwinBall", nullptr);
    ASSERT_NE(trigger, nullptr);
    trigger->transform().SetPosition({0.0f, 0.0f, 5.0f});
    auto* split = trigger->GetComponent<TriggerChangTwoBall>();
    ASSERT_TRUE(world.RunUntil([&] { return split->isHit; }));
    EXPECT_TRUE(SceneObjMgr::Instance()->isCenter);
    EXPECT_FALSE(InputManager::Instance()->isInputEnable);
    world.Frames(40);  // the twin has slid across to the mirrored side
    EXPECT_TRUE(InputManager::Instance()->isInputEnable);
    ASSERT_TRUE(InputManager::Instance()->dragHandler2);
    GameObject* twin = GameObject::Find("TwinPlayer");
    ASSERT_NE(twin, nullptr);
    EXPECT_NEAR(twin->transform().position().x, -0.8f, 1e-4);
    Player* twinBall = twin->GetComponentInChildren<Player>();
    ASSERT_NE(twinBall, nullptr);
    EXPECT_FALSE(twinBall->DrivesRound());
    EXPECT_FALSE(twinBall->model->activeSelf());
    EXPECT_TRUE(twinBall->cloneModel->activeSelf());

    // With two balls rolling, the clock still gains one frame per frame.
    const float before = RoadMgr::Instance()->GameTime;
    world.Frames(60);
    EXPECT_NEAR(RoadMgr::Instance()->GameTime - before, 1.0f, 1e-4);
    EXPECT_NEAR(twin->transform().position().z, PlayerMgr::Instance()->CarrierPosition().z, 1e-3);
    // The twin steers mirrored.
    InputManager::Instance()->dragHandler(0.05f);
    InputManager::Instance()->dragHandler2(0.05f);
    EXPECT_NEAR(PlayerMgr::Instance()->CarrierPosition().x, 1.15f, 1e-4);
    EXPECT_NEAR(twin->transform().position().x, -1.15f, 1e-4);

    split->Hit();  // fires once only
    EXPECT_EQ(GameObject::Find("TwinPlayer"), twin);
    GameObject::Destroy(trigger);
    world.Frames(1);
    EXPECT_FALSE(InputManager::Instance()->dragHandler2);
}

}  // namespace
}  // namespace cadence
