#include <gtest/gtest.h>

#include <set>

#include "data/DataManager.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Analytics.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

std::vector<Note> Tiles(int count, int firstMs = 1000, int stepMs = 500) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i)
        notes.push_back({256, firstMs + stepMs * i, 0, 2});
    return notes;
}

// Which nodes of a list have an object showing them.
std::vector<int> Shown(const NoteList& list, bool items = false) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (items ? (test::ItemOf(*list[i]) != nullptr) : (test::RoadOf(*list[i]) != nullptr))
            shown.push_back(static_cast<int>(i));
    return shown;
}

IScene::SceneParam& Param() {
    return SceneGame::Instance()->mParam;
}

TEST(StreamingTest, TileWindowGrowsAtTakeOffAndRecyclesTwoBehind) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, Tiles(10)));
    const NoteList& tiles = Param().RoadLoadNoteDatas;
    EXPECT_EQ(Shown(tiles), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(RoadMgr::Instance()->roadLoad->CurrentRoadIndex, 0);
    EXPECT_EQ(RoadMgr::Instance()->roadLength->CurrentRoadIndex, 1);
    EXPECT_FLOAT_EQ(RoadMgr::Instance()->LastNodeTime, 5.5f);

    world.Start();
    auto takenOff = [](int n) { return RoadMgr::Instance()->roadLoad->CurrentRoadIndex >= n; };
    ASSERT_TRUE(world.RunUntil([&] { return takenOff(1); }));
    EXPECT_EQ(Shown(tiles), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    ASSERT_TRUE(world.RunUntil([&] { return takenOff(2); }));
    EXPECT_EQ(Shown(tiles), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(world.RunUntil([&] { return takenOff(3); }));
    EXPECT_EQ(Shown(tiles), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_TRUE(world.RunUntil([&] { return takenOff(10); }));
    EXPECT_EQ(Shown(tiles), (std::vector<int>{8, 9}));
    EXPECT_EQ(GameMgr::Instance()->HitNum, 9);  // every landing, none for the last hop
}

// Long roads stream two at a time: the start road and the first at loading, the next one
// as the ball takes off for each, and the one two behind goes back to the pool.
TEST(StreamingTest, LongRoadWindowGrowsAtEachLongNoteAndRecyclesTwoBehind) {
    test::GameplayWorld world;
    std::vector<Note> notes;
    for (int i = 0; i < 4; ++i) {
        notes.push_back({256, 1000 + 2000 * i, 2000 + 2000 * i, 2});
        notes.push_back({256, 2500 + 2000 * i, 0, 2});
    }
    ASSERT_TRUE(world.BuildLevel(1, notes));
    const NoteList& roads = Param().RoadLengthNoteDatas;
    ASSERT_EQ(roads.size(), 5u);
    EXPECT_EQ(Shown(roads), (std::vector<int>{0, 1}));
    world.Start();
    const std::vector<int> expected[] = {{0, 1, 2}, {1, 2, 3}, {2, 3, 4}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Landed on long road i + 1, at the end of its long note.
        const float landed = 2.0f + 2.0f * static_cast<float>(i);
        ASSERT_TRUE(world.RunUntil([&] { return RoadMgr::Instance()->GameTime >= landed; }));
        EXPECT_EQ(Shown(roads), expected[i]);
        EXPECT_EQ(GameMgr::Instance()->HitNum, 2 * i + 1);
    }
    EXPECT_EQ(GameMgr::Instance()->DeadCount, 0);
}

// Notes at one time split by a long note fall into two groups; every tile of the road keeps
// an object of its own, and each side tile is shown by one tile only.
TEST(StreamingTest, TilesAtOneTimeInTwoGroupsKeepTheirObjects) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{200, 1000, 0, 2},
                                                      {256, 1000, 2000, 2},
                                                      {312, 1000, 0, 2},
                                                      {312, 1000, 0, 2},
                                                      {256, 3000, 0, 2}}));
    const NoteList& tiles = Param().RoadLoadNoteDatas;
    ASSERT_EQ(tiles.size(), 4u);
    std::set<const IObjRoad*> sides;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const IObjRoad* road = test::RoadOf(*tiles[i]);
        ASSERT_NE(road, nullptr) << i;
        EXPECT_FALSE(road->isSon) << i;
        EXPECT_EQ(road->nodeData, tiles[i]) << i;
        for (const auto& side : tiles[i]->cubeList) {
            const IObjRoad* shown = test::RoadOf(*side);
            ASSERT_NE(shown, nullptr) << i;
            EXPECT_TRUE(shown->isSon) << i;
            EXPECT_TRUE(sides.insert(shown).second) << i;
        }
    }
}

TEST(StreamingTest, SmallListsShowEverythingAtOnce) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, Tiles(3)));
    EXPECT_EQ(RoadMgr::Instance()->roadLoad->mRoadIndex, 2);
    // No long note: the start road alone, which the long-road cursor never waits for.
    const GameObjLoad& roads = *RoadMgr::Instance()->roadLength;
    EXPECT_EQ(roads.RoadCount, 1);
    EXPECT_EQ(roads.mRoadIndex, 0);
    EXPECT_EQ(roads.CurrentRoadIndex, 1);
    EXPECT_EQ(roads.GetCurrent(), nullptr);
    EXPECT_EQ(roads.GetData(1), nullptr);
    world.Start();
    world.Frames(200);
    // Nothing was spawned later; the take-off from tile 2 gave tile 0 back.
    EXPECT_EQ(RoadMgr::Instance()->roadLoad->mRoadIndex, 2);
    EXPECT_EQ(Shown(Param().RoadLoadNoteDatas), (std::vector<int>{1, 2}));
    EXPECT_EQ(roads.CurrentRoadIndex, 1);
}

TEST(StreamingTest, ItemsAppearThreeSecondsAheadAndAreRecycledFiveBehind) {
    test::GameplayWorld world;
    std::vector<Note> notes = Tiles(2, 500, 9000);
    for (int i = 0; i < 10; ++i)
        notes.push_back({256, 4000 + 500 * i, 0, 0});
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.startMs < b.startMs; });
    ASSERT_TRUE(world.BuildLevel(1, notes));
    const NoteList& items = Param().ItemNoteDatas;
    EXPECT_EQ(Shown(items, true), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    world.Start();
    // The eighth item (at 7.5 s) is the first spawned during play: once the clock is past 4.5.
    ASSERT_TRUE(world.RunUntil([&] { return test::ItemOf(*items[7]) != nullptr; }));
    EXPECT_GT(RoadMgr::Instance()->GameTime, 4.5f);
    EXPECT_LT(RoadMgr::Instance()->GameTime, 4.5f + 1.5f / 60);
    // Judged when the clock reaches each; the one five behind goes back to the pool.
    const GameItemLoad& cursor = ItemMgr::Instance()->itemLoad;
    ASSERT_TRUE(world.RunUntil([&] { return cursor.CurrentRoadIndex == 8; }));
    EXPECT_GE(RoadMgr::Instance()->GameTime, items[7]->StartTime);
    EXPECT_FALSE(test::ItemOf(*items[2]));
    EXPECT_TRUE(test::ItemOf(*items[3]));
    EXPECT_EQ(GameMgr::Instance()->HitNum, 8);
}

TEST(StreamingTest, TakeOffWaitsWhileTheBallIsInTheAir) {
    test::GameplayWorld world;
    // The jump from the long note's take-off (1 s to 3 s) is still in the air at 2 s.
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{
               {256, 500, 0, 2}, {256, 1000, 3000, 2}, {256, 2000, 0, 2}, {256, 4500, 0, 2}}));
    world.Start();
    const GameObjLoad& tiles = *RoadMgr::Instance()->roadLoad;
    ASSERT_TRUE(world.RunUntil([&] { return tiles.CurrentRoadIndex == 3; }));
    // The tile at 2 s is taken off from only once the long jump has landed.
    EXPECT_GE(RoadMgr::Instance()->GameTime, 2.95f - 1e-3f);
    EXPECT_EQ(GameMgr::Instance()->HitNum, 2);
    ASSERT_TRUE(world.RunUntil([&] { return GameMgr::Instance()->HitNum == 3; }));
    EXPECT_GT(RoadMgr::Instance()->GameTime, 4.5f);  // judged late, not skipped
    EXPECT_EQ(GameMgr::Instance()->DeadCount, 0);
}

TEST(StreamingTest, AJumpShorterThanAFrameLandsOnTheNextTile) {
    test::GameplayWorld world;
    // The hop from 1 s to 1.01 s ends in the frame it starts, before the cursor looks again.
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{{256, 1000, 0, 2}, {300, 1010, 0, 2}, {256, 2000, 0, 2}}));
    const NoteList& tiles = Param().RoadLoadNoteDatas;
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return GameMgr::Instance()->HitNum == 1; }));
    EXPECT_EQ(tiles[1]->PreData, tiles[0].get());
    EXPECT_EQ(tiles[0]->PreData, nullptr);  // the take-off tile is not judged again
    ASSERT_TRUE(world.RunUntil([] { return GameMgr::Instance()->HitNum == 2; }));
    EXPECT_EQ(tiles[2]->PreData, tiles[1].get());
    EXPECT_EQ(GameMgr::Instance()->DeadCount, 0);
}

// A revive after a tile death centres the death tile and the three after it, except those
// that lie on or beyond the long road the road cursor waits for.
TEST(StreamingTest, ReviveCentresTheTilesBeforeTheNextLongRoad) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
        std::vector<bool> centred;  // per road-load tile
    };
    const Case cases[] = {
        {"a long road from 3 s",
         {{356, 1000, 0, 2},
          {356, 1500, 0, 7},
          {356, 2000, 3000, 2},
          {356, 3500, 0, 2},
          {356, 4000, 0, 2}},
         {true, true, true, false, false}},
        {"no long road ahead: four tiles",
         {{356, 1000, 0, 2},
          {356, 1500, 0, 7},
          {356, 2000, 0, 2},
          {356, 3500, 0, 2},
          {356, 4000, 0, 2}},
         {true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameplayWorld world;
        ASSERT_TRUE(world.BuildLevel(1, c.notes));
        const NoteList& tiles = Param().RoadLoadNoteDatas;
        ASSERT_EQ(tiles.size(), c.centred.size());
        RoadMgr::Instance()->Revive(*tiles[0]);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const float x = test::RoadOf(*tiles[i])->transform().position().x;
            if (c.centred[i])
                EXPECT_FLOAT_EQ(x, 0.0f) << i;
            else
                EXPECT_NEAR(x, tiles[i]->TileX(), 1e-5) << i;
        }
        const auto* slider = test::RoadOf(*tiles[1])->gameObject().GetComponent<LeftRightMove>();
        ASSERT_NE(slider, nullptr);
        EXPECT_FALSE(slider->enabled());
    }
}

TEST(StreamingTest, StarsAtEachThirdOfTheLastNote) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}, {256, 90000, 0, 2}}));
    world.Start();
    ASSERT_TRUE(world.RunUntil([&] { return world.screens.starTimes.size() == 3; }, 6000));
    const auto& at = world.screens.starTimes;
    EXPECT_NEAR(at[0], 30.0f, 1.0f / 60);
    EXPECT_NEAR(at[1], 60.0f, 1.0f / 60);
    EXPECT_NEAR(at[2], 90.0f, 1.0f / 60);
    EXPECT_NEAR(RoadMgr::Instance()->GetGameProgress(), 1.0f, 0.01f);
}

// Past the third star the road runs on without announcing more, also in a level whose last
// note lies at 0 s (every moment is then a star moment).
TEST(StreamingTest, NoStarAfterTheThird) {
    for (const auto& notes : {std::vector<Note>{{256, 0, 0, 2}}, Tiles(3)}) {
        test::GameplayWorld world;
        ASSERT_TRUE(world.BuildLevel(1, notes));
        world.Start();
        ASSERT_TRUE(world.RunUntil([] { return RoadMgr::Instance()->GameTime >= 6.0f; }));
        EXPECT_EQ(world.screens.starTimes.size(), 3u) << notes.size();
    }
}

// Three minutes at 144 frames a second: the clock is the sum of the frame times, not a float
// sum that loses a little at every frame.
TEST(StreamingTest, TheClockKeepsTimeOverASong) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2}, {256, 200000, 0, 2}}));
    world.Start();
    const float dt = 1.0f / 144;
    const float start = RoadMgr::Instance()->GameTime;
    const int frames = 180 * 144;
    world.Frames(frames, dt);
    EXPECT_NEAR(RoadMgr::Instance()->GameTime - start, static_cast<double>(dt) * frames, 1e-4);
}

TEST(StreamingTest, GuideRunsBeforeTheLevelToItsOwnMusic) {
    AnalyticsRecorder analytics;
    Analytics::SetSink(&analytics);
    test::GameplayWorld world(/*firstGame=*/true);
    ASSERT_TRUE(world.BuildLevel(1, Tiles(4)));
    // The guide asks to be steered; without it the ball would be rewound again and again.
    const auto bot = AutoPlayBot::Attach(world.engine(), {});
    const GameObject* carrier = PlayerMgr::Instance()->parent.Get();
    EXPECT_FLOAT_EQ(carrier->transform().position().z, RoadMgr::kGuideStartZ);
    world.Start();
    EXPECT_FLOAT_EQ(RoadMgr::Instance()->GameTime, RoadMgr::kGuideStartTime);
    world.Frames(60);
    EXPECT_LT(RoadMgr::Instance()->GetGameProgress(), 0.0f);
    const AudioSource* guideMusic = SceneObjMgr::Instance()->NewhandaudioSource.Get();
    ASSERT_NE(guideMusic, nullptr);
    EXPECT_TRUE(guideMusic->isPlaying());
    ASSERT_NE(guideMusic->clip(), nullptr);
    EXPECT_EQ(guideMusic->clip()->name(), "guide_music");
    EXPECT_GT(guideMusic->clip()->length(), 15.0f) << "it loops under the whole guide";
    ASSERT_TRUE(world.RunUntil([] { return DataManager::NewHand() == 1; }, 1200));
    EXPECT_NEAR(carrier->transform().position().z, 1.0f / 60 * 10, 1e-3);
    EXPECT_NEAR(RoadMgr::Instance()->GameTime, 1.0f / 60, 1e-4);
    bool over = false;
    for (const auto& e : analytics.events())
        over = over || e.name == "nu_guide_over";
    EXPECT_TRUE(over);
    EXPECT_FALSE(guideMusic->isPlaying()) << "the song takes over";
    Analytics::SetSink(nullptr);
}

}  // namespace
}  // namespace cadence
