#include <gtest/gtest.h>

#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/road/ObjRoadCube.h"
#include "gameplay/road/ObjRoadLength.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;
using test::PutBall;
using test::SetX;

ObjRoadCube& Tile(std::size_t i) {
    return dynamic_cast<ObjRoadCube&>(
        *test::RoadOf(*SceneGame::Instance()->mParam.RoadLoadNoteDatas.at(i)));
}

// Tile 0 alone, tile 1 with one side tile, tile 2 with two.
std::vector<Note> Rows() {
    return {{256, 5000, 0, 2}, {256, 6000, 0, 2}, {410, 6000, 0, 2},
            {180, 7000, 0, 2}, {256, 7000, 0, 2}, {332, 7000, 0, 2}};
}

TEST(LandingTest, LateralRangeOfTiles) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, Rows()));
    ObjRoadCube& single = Tile(0);
    ObjRoadCube& pair = Tile(1);
    ObjRoadCube& triple = Tile(2);
    SetX(single.transform(), 0.5f);
    SetX(pair.transform(), 0.0f);
    SetX(test::RoadOf(*pair.nodeData->cubeList[0])->transform(), 1.13f);
    struct Case {
        ObjRoadCube* tile;
        float ball;
        bool inRange;
    };
    const Case cases[] = {
        {&single, 1.62f, true},   {&single, 1.63f, false}, {&single, -0.62f, true},
        {&single, -0.63f, false}, {&pair, -1.13f, true},   {&pair, -1.14f, false},
        {&pair, 1.7f, true},      {&triple, -1.7f, true},  {&triple, 1.7f, true},
    };
    for (const Case& c : cases) {
        PutBall(c.ball);
        EXPECT_EQ(c.tile->IsRange(), c.inRange)
            << "tile " << c.tile->nodeData->Index << " ball " << c.ball;
    }
    // The pair slides together: the side tile is a child of the main one.
    EXPECT_EQ(test::RoadOf(*pair.nodeData->cubeList[0])->gameObject().parent(), &pair.gameObject());
}

TEST(LandingTest, JudgementPerfectOrDeath) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, Rows()));
    world.Start();
    MusicNoteData longTakeOff;
    longTakeOff.EndTime = 3;
    MusicNoteData shortTakeOff;

    ObjRoadCube& tile = Tile(0);
    PutBall(1.6f);
    tile.nodeData->PreData = &longTakeOff;  // onto a long road: perfect wherever the ball is
    tile.JumpEnd();
    ASSERT_EQ(world.screens.hits.size(), 1u);
    EXPECT_EQ(world.screens.hits[0], ERoadResult::ePrefect);
    EXPECT_TRUE(tile.Effect);
    EXPECT_TRUE(tile.gameObject().activeSelf());  // a landed tile stays

    tile.nodeData->PreData = &shortTakeOff;
    PutBall(tile.transform().position().x + 1.2f);
    tile.JumpEnd();
    EXPECT_EQ(world.screens.hits.size(), 1u);
    EXPECT_TRUE(GameMgr::Instance()->mEGameState == EGameState::eGameDie);
    EXPECT_EQ(GameMgr::Instance()->DieNoteData, tile.nodeData);
}

// The landing effect marks the tile under the ball: the main tile when the ball is over it,
// else the side tile it is over; after a long road it is put at the ball.
TEST(LandingTest, LandingEffectMarksTheTileUnderTheBall) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, Rows()));
    world.Start();
    ObjRoadCube& pair = Tile(1);
    const float main = pair.transform().position().x;
    const float side = test::RoadOf(*pair.nodeData->cubeList[0])->transform().position().x;
    MusicNoteData shortTakeOff;
    MusicNoteData longTakeOff;
    longTakeOff.EndTime = 3;
    struct Case {
        MusicNoteData* from;
        float ball;
        float effectX;
    };
    for (const Case c : {Case{&shortTakeOff, main + 1.1f, main},
                         {&shortTakeOff, main + 1.5f, side},
                         {&shortTakeOff, main - 0.3f, main},
                         {&longTakeOff, main + 0.7f, main + 0.7f}}) {
        PutBall(c.ball);
        pair.nodeData->PreData = c.from;
        pair.JumpEnd();
        ASSERT_TRUE(pair.Effect) << c.ball;
        EXPECT_NEAR(pair.Effect->transform().position().x, c.effectX, 1e-5) << c.ball;
    }
    EXPECT_EQ(world.screens.hits.size(), 4u);
}

TEST(LandingTest, SlidingTileArrivesAtItsLane) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 2000, 0, 7}, {256, 9000, 0, 2}}));
    ObjRoadCube& tile = Tile(0);
    const LeftRightMove* move = tile.move();
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->isActiveAndEnabled());
    // Created 2 s early at speed 1: 2 units back along its path, mirrored at the wall.
    EXPECT_NEAR(tile.transform().position().x, 1.4f, 1e-5);
    EXPECT_EQ(move->Dir, 1);
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 2.0f - 1e-4f; }));
    EXPECT_NEAR(tile.transform().position().x, 0.0f, 0.05f);
}

// A sliding tile carries its side tile: the pair turns where the side tile meets a wall, on
// either side, and is still where the chart puts it when the ball arrives (6 s, more than
// one round trip, after it was placed).
TEST(LandingTest, SlidingPairStaysOnTheRoad) {
    for (const int sideLine : {410, 102}) {
        SCOPED_TRACE(sideLine);
        test::GameplayWorld world;
        ASSERT_TRUE(world.BuildLevel(
            1, std::vector<Note>{{256, 6000, 0, 7}, {sideLine, 6000, 0, 2}, {256, 12000, 0, 2}}));
        ObjRoadCube& tile = Tile(0);
        const Transform& side = test::RoadOf(*tile.nodeData->cubeList.at(0))->transform();
        world.Start();
        float lowest = 0;
        float highest = 0;
        ASSERT_TRUE(world.RunUntil([&] {
            for (const float x : {tile.transform().position().x, side.position().x}) {
                lowest = std::min(lowest, x);
                highest = std::max(highest, x);
            }
            return RoadMgr::Instance()->GameTime >= 6.0f - 1e-4f;
        }));
        // Within one frame's step of the walls, and both walls reached.
        EXPECT_GT(lowest, -1.72f);
        EXPECT_LT(highest, 1.72f);
        EXPECT_LT(lowest, -1.6f);
        EXPECT_GT(highest, 1.6f);
        EXPECT_NEAR(tile.transform().position().x, 0.0f, 0.05f);
    }
}

// The long road's holder shows once the theme changes during play, not for the theme drawn
// at loading; a road shown after a change shows it at once.
TEST(LandingTest, LongRoadHolderShowsAfterAThemeChange) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}, {256, 9000, 0, 2}}));
    auto* road = dynamic_cast<ObjRoadLength*>(
        test::RoadOf(*SceneGame::Instance()->mParam.RoadLengthNoteDatas.at(0)));
    ASSERT_NE(road, nullptr);
    GameObject* holder = road->音浪父节点.Get();
    ASSERT_NE(holder, nullptr);
    world.Frames(3);  // the theme is drawn two frames after loading
    EXPECT_FALSE(holder->activeSelf());
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime > 0.2f; }));
    MessageBus::Current().Send("ChangeColor");
    EXPECT_TRUE(holder->activeSelf());
    holder->SetActive(false);
    road->Create();
    EXPECT_TRUE(holder->activeSelf());
}

TEST(LandingTest, ColourTileAdvancesTheThemeOnTheNextLanding) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{{256, 1000, 0, 6}, {256, 1500, 0, 2}, {256, 2000, 0, 2}}));
    world.Start();
    world.Frames(3);  // the theme is drawn two frames after loading
    ColorMgr& colors = *ColorMgr::Instance();
    const int drawn = colors.ColorIndex;
    ASSERT_TRUE(world.RunUntil([] { return GameMgr::Instance()->HitNum == 1; }));
    EXPECT_EQ(colors.ColorIndex, (drawn + 1) % 3);
    ASSERT_TRUE(world.RunUntil([] { return GameMgr::Instance()->HitNum == 2; }));
    EXPECT_EQ(colors.ColorIndex, (drawn + 1) % 3);  // an ordinary tile changes nothing

    colors.ColorIndex = 2;
    colors.RefreshColorIndex();
    EXPECT_EQ(colors.ColorIndex, 0);
}

}  // namespace
}  // namespace cadence
