#include <gtest/gtest.h>

#include "gameplay/ColorMgr.h"
#include "gameplay/GameMgr.h"
#include "gameplay/LeftRightMove.h"
#include "gameplay/ObjRoadCube.h"
#include "gameplay/PlayerMgr.h"
#include "gameplay/RoadMgr.h"
#include "gameplay/SceneGame.h"
#include "platform/GameObject.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;
using test::PutBall;
using test::SetX;

ObjRoadCube& Tile(std::size_t i) {
    return dynamic_cast<ObjRoadCube&>(
        *SceneGame::Instance()->mParam.RoadLoadNoteDatas.at(i)->roadObj.Get());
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
    SetX(pair.nodeData->cubeList[0]->roadObj->transform(), 1.13f);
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
    EXPECT_EQ(pair.nodeData->cubeList[0]->roadObj->gameObject().parent(), &pair.gameObject());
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
