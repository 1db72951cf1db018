#include <gtest/gtest.h>

#include <functional>

#include "data/DataManager.h"
#include "gameplay/ball/InputManager.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/effects/LoopSceneObj.h"
#include "gameplay/items/CoinTigger.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/items/ObjItem.h"
#include "gameplay/items/ObjItemBarrier.h"
#include "gameplay/items/ObjItemLength.h"
#include "gameplay/items/ObjItemZhongYin.h"
#include "gameplay/items/TriggerChangTwoBall.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/ObjectPool.h"
#include "platform/Triggers.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;
using test::PutBall;
using test::SetX;

IObjItem& Item(std::size_t i) {
    return *test::ItemOf(*SceneGame::Instance()->mParam.ItemNoteDatas.at(i));
}

IObjItem& Barrier(std::size_t i) {
    return *test::ItemOf(*SceneGame::Instance()->mParam.BarrierNoteDatas.at(i));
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

// Frames of `dt` until `done` holds (at most a minute of them); whether it held.
bool RunAt(test::GameplayWorld& world, float dt, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(60 / dt) && !done(); ++i)
        world.engine().RunFrame(dt);
    return done();
}

constexpr float kFrameTimes[] = {1.0f / 30, 1.0f / 60, 1.0f / 144, 0.07f};

// Rides a 1 s long item from its start and counts what the HUD is told: one perfect at the
// start and one every fifth of a second after it, whatever the frame rate.
TEST(ItemTest, RidingALongItemEarnsAPerfectEveryFifthOfASecond) {
    for (const float dt : kFrameTimes) {
        SCOPED_TRACE(dt);
        test::GameplayWorld world;
        ASSERT_TRUE(
            world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}, {256, 2000, 3000, 0}}));
        auto* item = dynamic_cast<ObjItemLength*>(&Item(0));
        ASSERT_NE(item, nullptr);
        EXPECT_FLOAT_EQ(item->length, 10.0f);
        EXPECT_FLOAT_EQ(item->end->transform().localPosition().z, 10.0f);
        world.Start();
        ASSERT_TRUE(RunAt(world, dt, [&] { return !item->gameObject().activeSelf(); }));
        EXPECT_EQ(world.screens.hits, std::vector<ERoadResult>(5, ERoadResult::ePrefect));
        EXPECT_FALSE(item->Effect->activeSelf());
        EXPECT_TRUE(PlayerMgr::Instance()->player->UpdateAction.empty());
    }
}

// Off the item from 2.3 s on: the judgements at 2.4, 2.6 and 2.8 s are misses, one each.
TEST(ItemTest, LeavingALongItemCountsAMissEveryFifthOfASecond) {
    for (const float dt : kFrameTimes) {
        SCOPED_TRACE(dt);
        test::GameplayWorld world;
        ASSERT_TRUE(
            world.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}, {256, 2000, 3000, 0}}));
        world.Start();
        ASSERT_TRUE(RunAt(world, dt, [] { return RoadMgr::Instance()->GameTime >= 2.3f; }));
        PutBall(1.5f);  // off the item for the rest of it
        ASSERT_TRUE(RunAt(world, dt, [] { return RoadMgr::Instance()->GameTime >= 3.1f; }));
        using R = ERoadResult;
        const std::vector<R> expected{R::ePrefect, R::ePrefect, R::eGood, R::eGood, R::eGood};
        EXPECT_EQ(world.screens.hits, expected);
        EXPECT_EQ(GameMgr::Instance()->ComBoNum, 0);
    }
}

// A barrier death in the middle of a long item: the revive clears the item, and the ride
// on it ends there instead of scoring on an item that is no longer shown.
TEST(ItemTest, ReviveClearingALongItemEndsTheRide) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{{256, 9000, 0, 2}, {256, 2000, 4000, 0}, {256, 2500, 0, 5}}));
    auto* item = dynamic_cast<ObjItemLength*>(&Item(0));
    ASSERT_NE(item, nullptr);
    world.Start();
    GameMgr& game = *GameMgr::Instance();
    ASSERT_TRUE(world.RunUntil([&] { return game.mEGameState == EGameState::eGameDie; }));
    ASSERT_TRUE(item->Effect && item->Effect->activeSelf());  // riding when the ball died
    world.Frames(61);
    game.GameRevive();
    EXPECT_FALSE(item->gameObject().activeSelf());
    world.screens.countDown();
    const std::size_t before = world.screens.hits.size();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 4.1f; }));
    EXPECT_EQ(world.screens.hits.size(), before);
    EXPECT_FALSE(item->Effect->activeSelf());
    EXPECT_TRUE(PlayerMgr::Instance()->player->UpdateAction.empty());
}

// The collect, accent and crash effects ride on the ball's carrier and go back to the pool
// with their item.
TEST(ItemTest, HitEffectsTravelWithTheBallAndLeaveWithTheItem) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{
               {256, 9000, 0, 2}, {256, 20000, 0, 0}, {256, 20100, 0, 4}, {256, 20200, 0, 5}}));
    world.Start();
    PutBall(0.0f);
    GameObject* carrier = PlayerMgr::Instance()->parent.Get();
    auto effectOf = [](IObjItem& item) -> Handle<GameObject>& {
        if (auto* gem = dynamic_cast<ObjItem*>(&item)) return gem->Effect;
        if (auto* accent = dynamic_cast<ObjItemZhongYin*>(&item)) return accent->Effect;
        return dynamic_cast<ObjItemBarrier&>(item).Effect;
    };
    struct Case {
        IObjItem* item;
        const char* effect;
    };
    for (const Case& c :
         {Case{&Item(0), "普通块特效"}, {&Item(1), "重音特效"}, {&Barrier(0), "障碍物死亡特效"}}) {
        c.item->Hit();
        GameObject* fx = effectOf(*c.item).Get();
        ASSERT_NE(fx, nullptr) << c.effect;
        EXPECT_EQ(fx->name(), c.effect);
        EXPECT_EQ(fx->parent(), carrier) << c.effect;
        EXPECT_EQ(fx->transform().localPosition(), glm::vec3(0.0f)) << c.effect;
        EXPECT_TRUE(fx->activeSelf()) << c.effect;
        c.item->Recycle();
        EXPECT_FALSE(effectOf(*c.item)) << c.effect;
        EXPECT_FALSE(fx->activeSelf()) << c.effect;
        EXPECT_NE(fx->parent(), carrier) << c.effect;
    }
    EXPECT_EQ(GameMgr::Instance()->mEGameState, EGameState::eGameDie);  // the barrier's hit
}

TEST(ItemTest, ColourItemsAdvanceTheThemeAndWrap) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{
               {256, 9000, 0, 2}, {256, 20000, 0, 8}, {256, 20100, 0, 8}, {256, 20200, 0, 8}}));
    world.Start();
    PutBall(0.0f);
    int changes = 0;
    const ListenerId listener =
        MessageBus::Current().AddListener("ChangeColor", [&](auto) { ++changes; });
    ColorMgr& colours = *ColorMgr::Instance();
    for (const auto& [i, from, to] : {std::tuple{0u, 1, 2}, {1u, 2, 0}, {2u, 0, 1}}) {
        colours.ColorIndex = from;
        Item(i).PublicHit();
        EXPECT_EQ(colours.ColorIndex, to) << from;
        EXPECT_FALSE(Item(i).gameObject().activeSelf());
    }
    MessageBus::Current().RemoveListener(listener);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(world.screens.hits, std::vector<ERoadResult>(3, ERoadResult::ePrefect));
}

// Two scenery segments 60 apart: each leaps two lengths ahead once the ball (and the camera
// behind it) has left it, and its trigger re-arms 3 s later.
TEST(ItemTest, ScenerySegmentsLeapfrogAndReArm) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 30000, 0, 2}}));
    GameObject* path1 = GameObject::Find("Scenery/Path1");
    GameObject* path2 = GameObject::Find("Scenery/Path2");
    ASSERT_TRUE(path1 && path2);
    auto z = [](const GameObject* path) { return path->transform().localPosition().z; };
    auto* loop = path1->FindChild("Loop")->GetComponent<LoopSceneObj>();
    ASSERT_NE(loop, nullptr);
    EXPECT_FLOAT_EQ(loop->MoveDis, 60.0f);
    EXPECT_EQ(loop->CurrentObjParent.Get(), path1);
    world.Start();
    EXPECT_FLOAT_EQ(z(path1), 0.0f);  // the ball starts inside the first segment
    EXPECT_FLOAT_EQ(z(path2), 60.0f);

    ASSERT_TRUE(world.RunUntil([&] { return z(path1) > 0.0f; }));
    EXPECT_FLOAT_EQ(z(path1), 120.0f);
    EXPECT_GT(PlayerMgr::Instance()->CarrierPosition().z, path2->transform().position().z);
    auto* volume = loop->gameObject().GetComponent<TriggerVolume>();
    EXPECT_FALSE(volume->enabled());
    world.Frames(179);
    EXPECT_FALSE(volume->enabled());
    world.Frames(2);
    EXPECT_TRUE(volume->enabled());

    ASSERT_TRUE(world.RunUntil([&] { return z(path2) > 60.0f; }));
    EXPECT_FLOAT_EQ(z(path2), 180.0f);
    EXPECT_FLOAT_EQ(z(path1), 120.0f);
}

TEST(ItemTest, AnItemNumberPastTheLastRecordIsRefusedWithoutWrapping) {
    test::GameplayWorld world;
    test::LogCapture log;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 500, 0, 2147483647}}));
    world.Start();
    EXPECT_TRUE(log.Contains("no item template for record 2147488647"));
}

TEST(ItemTest, CoinsPerPickupFollowTheDifficulty) {
    for (const auto& [difficulty, coins] : {std::pair{0, 1}, {1, 3}, {2, 2}, {3, 1}})
        EXPECT_EQ(CoinTigger::CoinsFor(difficulty), coins) << difficulty;
}

// A coin item is collected like any item, judged at its time by the ball's lateral distance:
// in range it pays its coins and scores a perfect, on the ground or at the top of a jump.
TEST(ItemTest, CoinItemsPayAndScoreWhenCollected) {
    test::GameplayWorld world;
    // The jump from 1 s to 3 s peaks at 2 s, above the coin's trigger volume.
    ASSERT_TRUE(world.BuildLevel(2, std::vector<Note>{{256, 500, 0, 1},
                                                      {256, 1000, 0, 2},
                                                      {256, 2000, 0, 1},
                                                      {256, 3000, 0, 2},
                                                      {256, 9000, 0, 2}}));
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 3.5f; }));
    EXPECT_EQ(GameMgr::Instance()->CoinCount, 2 * CoinTigger::CoinsFor(1));
    // Two coins and the landing at 3 s.
    EXPECT_EQ(world.screens.hits, std::vector<ERoadResult>(3, ERoadResult::ePrefect));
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
    SceneGame::Instance()->objects().CreateItem(*items[7], false);
    SceneGame::Instance()->objects().CreateItem(*items[8], false);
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
    IObjGame::JoinRound(*trigger, *SceneGame::Instance());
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

TEST(ItemTest, AChartRowWithTheTwinItemSplitsTheBallAsItIsCollected) {
    // The item template carries the split trigger: a chart places it like any gem.
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{
               {256, 2000, 0, 2}, {256, 3000, 0, 2}, {256, 3000, 0, 9}, {256, 4000, 0, 2}}));
    world.Start();
    auto* item = dynamic_cast<ObjItem*>(&Item(0));
    ASSERT_NE(item, nullptr);
    auto* split = item->gameObject().GetComponent<TriggerChangTwoBall>();
    ASSERT_NE(split, nullptr);
    ASSERT_TRUE(world.RunUntil([&] { return !item->gameObject().activeSelf(); }));
    EXPECT_TRUE(split->isHit);  // the trigger reaches the ball before the item is judged
    EXPECT_NE(GameObject::Find("TwinPlayer"), nullptr);
    EXPECT_TRUE(SceneObjMgr::Instance()->isCenter);
}

}  // namespace
}  // namespace cadence
