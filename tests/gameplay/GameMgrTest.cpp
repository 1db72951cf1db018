/*
 * Plays short charts through GameMgr and checks its clock, music, counters, deaths, revives and
 * round end. Most tests build a level from Note entries, start it and step frames of 1/60 s until
 * a condition holds. A Note gives position, start and end in milliseconds, and a kind: 2 is a road
 * tile, 5 a barrier, 0 an item. GameTime runs in seconds. world_.screens takes the place of the
 * screens: it counts revive offers and results and holds the countDown callback that resumes a
 * revived round.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HeadlessRound.h"
#include "gameplay/round/HitScore.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::PutBall;

using test::Note;

// The silent player, noting when the song was started.
struct RecordingMusic : IGameMusic {
    int plays = 0;
    // Passes the call on to the base class, whose play state isMusicPlaying() and musicTime()
    // report; without that the song would never seem to start.
    void PlayMusic(std::string_view name, bool loop) override {
        ++plays;
        IGameMusic::PlayMusic(name, loop);
    }
    // Makes this object the player that GameMgr drives, which is why the tests can read the
    // music's state from music_.
    Registration registration{*this};
};

class GameMgrTest : public ::testing::Test {
protected:
    // These helpers look the instance up on each call, so no pointer is kept from one world to the
    // next.
    GameMgr& game() { return *GameMgr::Instance(); }
    float clock() { return RoadMgr::Instance()->GameTime; }
    Transform& carrier() { return PlayerMgr::Instance()->parent->transform(); }

    // Declared before world_, so the player is registered before the world is built and outlives
    // it on the way down.
    RecordingMusic music_;
    test::GameplayWorld world_;
};

TEST_F(GameMgrTest, StartShiftsClockAndMusicByTheDelay) {
    ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    struct Case {
        int delayMs;
        bool playingAtOnce;
        bool musicAtOnce;
        int framesToBoth;
    };
    // The profile's first-run delay is -100: the clock starts 0.1 s after the music.
    for (const Case c : {Case{120, true, false, 8}, {-100, false, true, 6}, {0, true, true, 0}}) {
        SCOPED_TRACE(c.delayMs);
        // A positive delay holds the music back and a negative one holds the clock back. At 60
        // frames a second 120 ms takes 7.2 frames, so both run after the 8th; 100 ms takes exactly
        // 6.
        DataManager::SetMusicDelayTime(c.delayMs);
        // The cases share one world, so state and music are put back before each start.
        game().SetState(EGameState::eGameStart);
        music_.StopMusic();
        game().StartGame();
        EXPECT_EQ(game().IsGamePlaying(), c.playingAtOnce);
        EXPECT_EQ(music_.isMusicPlaying(), c.musicAtOnce);
        world_.Frames(c.framesToBoth - 1);
        // With no delay both already play at this point, so the check that one still waits must be
        // left out.
        if (c.framesToBoth > 1) {
            EXPECT_FALSE(game().IsGamePlaying() && music_.isMusicPlaying());
        }
        world_.Frames(1);
        EXPECT_TRUE(game().IsGamePlaying() && music_.isMusicPlaying());
    }
}

TEST_F(GameMgrTest, TileDeathReviveRewindsToTheDeathTile) {
    ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{300, 1000, 0, 2},
                                                       {256, 1500, 0, 2},
                                                       {300, 2300, 0, 2},
                                                       {320, 3000, 0, 2},
                                                       {256, 9000, 0, 2}}));
    world_.Start();
    const NoteList& tiles = SceneGame::Instance()->mParam.RoadLoadNoteDatas;
    // The first tile is where the ball sets off and is not judged, so hit number 1 is the landing
    // on tile 1 at 1.5 s.
    ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 1; }));
    PutBall(-1.0f);  // the landing on tile 2 (at x 0.32) misses
    ASSERT_TRUE(world_.RunUntil([&] { return game().DeadCount == 1; }));
    EXPECT_EQ(game().mEGameState, EGameState::eGameDie);
    EXPECT_EQ(game().DieNoteData, tiles[2]);
    EXPECT_FALSE(music_.isMusicPlaying());
    EXPECT_EQ(game().ComBoNum, 1);  // a death neither breaks the combo nor counts as a miss
    EXPECT_EQ(game().MissNum, 0);
    const float diedAt = clock();
    const float z = carrier().position().z;
    // 50 frames are 0.83 s and the 11 further on make 1.02 s, so the two checks stand on either
    // side of the one-second wait.
    world_.Frames(50);
    EXPECT_EQ(world_.screens.revives, 0);  // the revive offer waits 1 s
    EXPECT_FLOAT_EQ(clock(), diedAt);      // everything stands still
    EXPECT_FLOAT_EQ(carrier().position().z, z);
    world_.Frames(11);
    EXPECT_EQ(world_.screens.revives, 1);

    game().GameRevive();
    EXPECT_EQ(game().mEGameState, EGameState::eGameRevive);
    // The death tile and the one after it are charted at 300 and 320, away from the middle. The
    // revive moves both to x 0 and sets the carrier on the death tile, so the ball restarts above
    // road.
    for (std::size_t i = 2; i <= 3; ++i)
        EXPECT_FLOAT_EQ(test::RoadOf(*tiles[i])->transform().position().x, 0.0f) << i;
    EXPECT_EQ(carrier().position(), test::RoadOf(*tiles[2])->transform().position());
    // The revive only prepares the round and hands this callback to the screen. Clock and music
    // run again once it is called.
    ASSERT_TRUE(world_.screens.countDown);
    world_.screens.countDown();  // the player taps the resume overlay
    // Both go back to the start of the death tile, 2300 ms in the chart.
    EXPECT_FLOAT_EQ(clock(), 2.3f);
    EXPECT_FLOAT_EQ(music_.musicTime(), 2.3f);
    EXPECT_TRUE(music_.isMusicPlaying());
    EXPECT_TRUE(game().IsGamePlaying());
    EXPECT_EQ(game().ComBoNum, 2);  // the landing on the death tile, judged now
    EXPECT_EQ(game().HitNum, 2);
    ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 3; }));
    EXPECT_EQ(game().DeadCount, 1);
}

TEST_F(GameMgrTest, BarrierDeathReviveClearsWhatIsAhead) {
    ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{256, 1000, 0, 2},
                                                       {256, 2000, 0, 5},
                                                       {256, 2200, 0, 0},
                                                       {256, 2900, 0, 0},
                                                       {256, 3100, 0, 0},
                                                       {256, 9000, 0, 2}}));
    world_.Start();
    ASSERT_TRUE(world_.RunUntil([&] { return game().DeadCount == 1; }));
    const IScene::SceneParam& param = SceneGame::Instance()->mParam;
    EXPECT_EQ(game().DieNoteData, param.BarrierNoteDatas[0]);
    const float diedAt = clock();
    world_.Frames(61);
    // The ball dies at the barrier at about 2 s and the revive clears the second ahead. The items
    // at 2.2 and 2.9 s are switched off along with the barrier, while the one at 3.1 s stays.
    game().GameRevive();
    EXPECT_FALSE(test::ItemOf(*param.BarrierNoteDatas[0])->gameObject().activeSelf());
    EXPECT_FALSE(test::ItemOf(*param.ItemNoteDatas[0])->gameObject().activeSelf());
    EXPECT_FALSE(test::ItemOf(*param.ItemNoteDatas[1])->gameObject().activeSelf());
    EXPECT_TRUE(test::ItemOf(*param.ItemNoteDatas[2])->gameObject().activeSelf());
    EXPECT_TRUE(PlayerMgr::Instance()->player->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(carrier().position().x, 0.0f);
    world_.screens.countDown();
    EXPECT_FLOAT_EQ(clock(), diedAt);  // no rewind after a barrier
    EXPECT_TRUE(game().IsGamePlaying());
    ASSERT_TRUE(world_.RunUntil([&] { return clock() > 3.2f; }));
    EXPECT_EQ(game().HitNum, 1);  // only the item beyond the cleared second
}

// A barrier met in the middle of a jump: after the revive the jump lands and is judged, as
// in the same play without the barrier.
TEST_F(GameMgrTest, BarrierDeathMidJumpKeepsTheLanding) {
    ASSERT_TRUE(world_.BuildLevel(
        1, std::vector<Note>{
               {256, 1000, 0, 2}, {256, 2000, 0, 5}, {256, 3000, 0, 2}, {256, 9000, 0, 2}}));
    world_.Start();
    ASSERT_TRUE(world_.RunUntil([&] { return game().DeadCount == 1; }));
    // The barrier at 2 s lies halfway through the jump from the tile at 1 s to the one at 3 s.
    // This makes sure that the death really came in the air.
    ASSERT_TRUE(PlayerMgr::Instance()->player->mIsJump);
    world_.Frames(61);
    game().GameRevive();
    world_.screens.countDown();
    ASSERT_TRUE(world_.RunUntil([&] { return clock() > 3.5f; }));
    EXPECT_EQ(game().HitNum, 1);  // the landing at 3 s
    EXPECT_EQ(game().DeadCount, 1);
    // Barriers are not in the road list, so entry 1 is the tile at 3 s. Its link must still lead
    // back to the tile that the jump left.
    EXPECT_EQ(SceneGame::Instance()->mParam.RoadLoadNoteDatas[1]->PreData,
              SceneGame::Instance()->mParam.RoadLoadNoteDatas[0].get());
}

// A chart that ends in a long note or a long item: the road runs on past its end, so the
// round ends after it with the end coins.
TEST(RoundEndTest, TheRoundOutlastsAFinalLongNoteOrItem) {
    struct Case {
        const char* what;
        std::vector<Note> notes;
        float endsAt;
        int hits;
    };
    // The long item lasts 16 s and counts 80 hits, one for every 0.2 s; the extra hit is the
    // landing on the tile at 2 s.
    const Case cases[] = {
        {"a long note 3 to 13 s", {{256, 1000, 0, 2}, {256, 3000, 13000, 2}}, 13.0f, 2},
        {"a long item 4 to 20 s",
         {{256, 1000, 0, 2}, {256, 2000, 0, 2}, {256, 4000, 20000, 0}},
         20.0f,
         1 + 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case starts the counters and the result count from zero.
        test::GameplayWorld world;
        ASSERT_TRUE(world.BuildLevel(2, c.notes));
        world.Start();
        ASSERT_TRUE(world.RunUntil([&] { return world.screens.results == 1; }, 4000));
        EXPECT_TRUE(world.screens.lastResultEnd);
        EXPECT_GT(RoadMgr::Instance()->GameTime, c.endsAt);
        EXPECT_EQ(GameMgr::Instance()->HitNum, c.hits);
        EXPECT_EQ(GameMgr::Instance()->MissNum, 0);
        EXPECT_EQ(GameMgr::Instance()->CoinCount, 5 * 3);  // the end coins
    }
}

TEST_F(GameMgrTest, ASecondDeathInTheSameFrameIsIgnored) {
    ASSERT_TRUE(world_.BuildLevel(
        1, std::vector<Note>{
               {256, 1000, 0, 2}, {256, 2000, 0, 5}, {256, 2000, 0, 2}, {256, 9000, 0, 2}}));
    world_.Start();
    const IScene::SceneParam& param = SceneGame::Instance()->mParam;
    // Both deaths are reported by hand with no frame in between. The first one wins: it supplies
    // DieNoteData, and its pending revive offer is not doubled by the second call.
    game().GameDie(param.BarrierNoteDatas[0]);
    game().GameDie(param.RoadLoadNoteDatas[2]);
    EXPECT_EQ(game().DeadCount, 1);
    EXPECT_EQ(game().DieNoteData, param.BarrierNoteDatas[0]);
    world_.Frames(61);
    EXPECT_EQ(world_.screens.revives, 1);
}

TEST_F(GameMgrTest, EndOfTheRoadAndDeclinedReviveEndTheRound) {
    ASSERT_TRUE(world_.BuildLevel(2, std::vector<Note>{{256, 1000, 0, 2}, {256, 1500, 0, 2}}));
    world_.Start();
    ASSERT_TRUE(world_.RunUntil([&] { return world_.screens.results == 1; }, 3000));
    EXPECT_TRUE(world_.screens.lastResultEnd);
    EXPECT_TRUE(game().IsGameOver());
    EXPECT_FALSE(music_.isMusicPlaying());
    EXPECT_EQ(game().CoinCount, 5 * 3);  // difficulty 1: five end coins worth 3 each
    // The box sits 2.5 s of road into the end road, plus 25 units.
    EXPECT_NEAR(carrier().position().z, (16.5f - 12) * 10 + 25 + 25, 1.0f);

    // Called directly on a round that is already over. The result screen opens once more and is
    // given the false, which tells it that the end of the road was not reached.
    game().GameOver(false);
    EXPECT_EQ(world_.screens.results, 2);
    EXPECT_FALSE(world_.screens.lastResultEnd);
}

TEST(EndRoadTest, LayoutFollowsTheDifficulty) {
    for (const auto& [song, coins, boxZ] : {std::tuple{1, 5, 25.0f}, {3, 10, 35.0f}}) {
        SCOPED_TRACE(song);
        test::GameplayWorld world;
        ASSERT_TRUE(world.BuildLevel(song, std::vector<Note>{{256, 1000, 0, 2}}));
        // Places the end road by hand, so no round has to be played to its end to see the layout.
        SceneObjMgr::Instance()->SetEndRoad(true, {0.0f, 0.0f, 100.0f}, 0.0f);
        world.Frames(1);
        GameObject* end = SceneObjMgr::Instance()->EndRoad.Get();
        ASSERT_TRUE(end && end->activeSelf());
        int active = 0;
        GameObject* row = end->FindChild("model/Coin");
        // The row holds more coins than an easy song shows and the spare ones are inactive, so
        // active children are counted and not childCount().
        for (std::size_t i = 0; i < row->childCount(); ++i)
            active += row->child(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(active, coins);
        EXPECT_FLOAT_EQ(end->FindChild("model/Box/GameOver")->transform().localPosition().z, boxZ);
        // The model's own offset is the same for both songs; only the box moves with the
        // difficulty.
        EXPECT_FLOAT_EQ(end->FindChild("model")->transform().localPosition().z, 25.0f);
    }
}

TEST_F(GameMgrTest, ApplicationPausePausesOnlyAfterTheFirstGame) {
    ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    world_.Start();
    game().OnApplicationPause(true);
    EXPECT_EQ(game().mEGameState, EGameState::eGamePaused);
    EXPECT_FALSE(music_.isMusicPlaying());
    game().GameUnPause();
    EXPECT_TRUE(game().IsGamePlaying());
    EXPECT_TRUE(music_.isMusicPlaying());

    // With no finished game on record the same pause call is ignored and the round plays on.
    DataManager::SetOpenSettlementCount(0);
    game().OnApplicationPause(true);
    EXPECT_TRUE(game().IsGamePlaying());
}

TEST_F(GameMgrTest, CameraFollowsTheBallExceptWhileDead) {
    ASSERT_TRUE(world_.BuildLevel(1, std::vector<Note>{{256, 9000, 0, 2}}));
    GameObject* camera = SceneObjMgr::Instance()->MainCamera.Get();
    ASSERT_NE(camera, nullptr);
    const float offsetZ = SceneObjMgr::Instance()->OffsetCameraZ;
    world_.Start();
    PutBall(1.0f);
    world_.Frames(30);
    const glm::vec3 c = camera->transform().position();
    // Along the road the camera keeps a fixed distance from the ball's carrier, while sideways it
    // eases and after half a second is still on its way to x 1.
    EXPECT_NEAR(c.z, carrier().position().z + offsetZ, 1e-3);
    EXPECT_GT(c.x, 0.1f);  // easing towards the ball's side
    EXPECT_LT(c.x, 1.0f);
    // Only the state is changed, so the frozen camera is due to the state itself. The ball is
    // moved to the other side to give the camera something to follow, and its position must still
    // match exactly.
    game().SetState(EGameState::eGameDie);
    PutBall(-1.0f);
    world_.Frames(10);
    EXPECT_EQ(camera->transform().position(), c);
}

TEST(HitScoreTest, JudgementsMoveCombosAndScore) {
    using R = ERoadResult;
    constexpr R P = R::ePrefect;
    struct Case {
        const char* name;
        std::vector<R> results;
        std::vector<int> combos;  // after each judgement
        int hits, misses, maxCombo, score;
    };
    // Score follows the combo: a perfect hit adds 5 at combo 1 and 15 at combo 2. A good resets
    // the combo, so the next perfect adds 5 again, while a death leaves it alone and the next
    // perfect adds 15. In the last case hits 11 and 12 add 50 each, which leaves 1100 for the
    // first ten.
    const std::vector<Case> cases = {
        {"good breaks the combo", {P, P, R::eGood, P}, {1, 2, 0, 1}, 3, 1, 2, 5 + 15 + 5},
        {"death judges nothing", {P, R::eDie, P}, {1, 1, 2}, 2, 0, 2, 5 + 15},
        {"fifty from combo eleven on",
         std::vector<R>(12, P),
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         12,
         0,
         12,
         1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Judgements add to the counters in GameMgr, so each case needs a world of its own.
        test::GameplayWorld world;
        GameMgr& game = *GameMgr::Instance();
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            HitScore::Apply(c.results[i]);
            EXPECT_EQ(game.ComBoNum, c.combos[i]) << i;
        }
        EXPECT_EQ(game.HitNum, c.hits);
        EXPECT_EQ(game.MissNum, c.misses);
        EXPECT_EQ(game.MaxComboNum, c.maxCombo);
        EXPECT_EQ(game.Score, c.score);
    }
}

TEST(HitScoreTest, NothingCountsDuringTheGuide) {
    // The firstGame flag puts the world into the guide, where Apply must return 0 and leave the
    // counters alone for a perfect as well as a good.
    test::GameplayWorld world(/*firstGame=*/true);
    for (const ERoadResult r : {ERoadResult::ePrefect, ERoadResult::eGood})
        EXPECT_EQ(HitScore::Apply(r), 0);
    const GameMgr& game = *GameMgr::Instance();
    EXPECT_EQ(game.ComBoNum + game.HitNum + game.MissNum + game.Score, 0);
}

TEST(HeadlessRoundTest, AFourthStarIsRefused) {
    test::GameplayWorld world;
    // The choice about reviving plays no part here, since nobody dies; the star calls are made by
    // hand.
    const auto round = HeadlessRound::Attach(world.engine(), HeadlessRound::ReviveChoice::Decline);
    for (int i = 0; i < 4; ++i)
        round->PlayStar(nullptr);
    // Four calls leave the count at its upper limit of 3.
    EXPECT_EQ(round->stars(), 3);
}

}  // namespace
}  // namespace cadence
