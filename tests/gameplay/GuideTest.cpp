/*
 * Tests the first-game guide at three levels: the rewind and bot-option calculations alone, whole
 * guided runs steered by the bot, and single triggers hit by hand. GuideScreens takes over from
 * the world's recording screens and notes each tip and rewind. It must be created after
 * BuildLevel, which waits for the world's own screens to hear that the game is ready. The expected
 * rewind values come from RewindTo, which the first test pins to fixed numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/ball/Player.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/guide/GuideTriggerDie.h"
#include "gameplay/guide/GuideTriggerJump.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Analytics.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "tests/gameplay/GameplayWorld.h"

namespace cadence {
namespace {

using test::Note;

// Whether the two leapfrogging scenery segments lay their ground over all of [fromZ, toZ].
bool SceneryCovers(float fromZ, float toZ) {
    // The distance between the segments serves as the length of one. With world positions 0 and 60
    // the ground runs from 0 to 120, so a span from -5 to 0 is not covered, while 55 to 60 is. If
    // the two do not join, only the nearer segment's length counts.
    const GameObject* a = GameObject::Find("Scenery/Path1");
    const GameObject* b = GameObject::Find("Scenery/Path2");
    if (!a || !b) return false;
    const float length =
        std::abs(b->transform().localPosition().z - a->transform().localPosition().z);
    const float first = std::min(a->transform().position().z, b->transform().position().z);
    const float last = std::max(a->transform().position().z, b->transform().position().z);
    const bool joined = std::abs(last - first - length) < 1e-3f;
    return first <= fromZ && toZ <= (joined ? last : first) + length;
}

// How far behind the ball the camera sees the floor.
constexpr float kViewBehindBall = 5.0f;

// What the guide shows a player: its tips, and each rewind as the cover sees it.
struct GuideScreens : IGameScreens {
    struct Rewind {
        bool ballShown;                                 // at the cover: hidden after a crash
        float ballY;                                    // at the cover: dropped after a fall
        float carrierX, carrierZ, gameTime, musicTime;  // behind the cover
        bool overScenery;                               // behind the cover
    };
    std::vector<int> tips;
    std::vector<Rewind> rewinds;
    // Declared last so that both vectors exist before the first call can arrive and are still
    // there when the registration is destroyed.
    Registration registration{*this};

    void ShowGuideTips(int index) override { tips.push_back(index); }
    void ShowWaitLoadScene(std::function<void()> showAction,
                           std::function<void()> overAction) override {
        // The ball has to be read before showAction runs, since that callback performs the rewind
        // and would erase the signs of a crash or fall. The zeros are placeholders filled in
        // afterwards.
        const Player* ball = PlayerMgr::Instance()->player.Get();
        Rewind r{
            ball->gameObject().activeSelf(), ball->transform().position().y, 0, 0, 0, 0, false};
        showAction();
        const glm::vec3 carrier = PlayerMgr::Instance()->CarrierPosition();
        r.carrierX = carrier.x;
        r.carrierZ = carrier.z;
        r.gameTime = RoadMgr::Instance()->GameTime;
        r.musicTime = SceneObjMgr::Instance()->NewhandaudioSource->time();
        r.overScenery = SceneryCovers(carrier.z - kViewBehindBall, carrier.z);
        rewinds.push_back(r);
        // Both callbacks run inside this one call with no frames between them, so the cover takes
        // no game time and play continues straight away.
        overAction();
    }
};

// Names are relative to "FirstPlay" under the guide's root object. Callers use the result without
// a null check, so the part must exist.
GameObject* GuidePart(const std::string& name) {
    return SceneObjMgr::Instance()->newHandle->FindChild("FirstPlay/" + name);
}

float PartZ(const std::string& name) {
    return GuidePart(name)->transform().position().z;
}

std::vector<Note> SongStart() {
    return {{256, 1000, 0, 2}, {256, 1500, 0, 2}, {256, 2000, 0, 2}, {256, 2500, 0, 2}};
}

// The carrier goes to -80 - 10 = -90, which at ten units a second is clock time -9. The guide
// music stands at 6.652 s there, 15.652 s ahead of the clock.
TEST(GuideTest, ARewindPutsTheBallTenUnitsBeforeItsCheckpoint) {
    const GuideTriggerDie::Rewind r = GuideTriggerDie::RewindTo(-80);
    EXPECT_EQ(r.carrier, glm::vec3(0, 0, -90));
    EXPECT_FLOAT_EQ(r.gameTime, -9);
    EXPECT_NEAR(r.musicTime, 6.652f, 1e-5);
}

// A guideDie of -1 means no planned death, as the plain "perfect" option shows. It cannot be asked
// for explicitly: a missing, negative or non-numeric value makes the whole parse fail.
TEST(GuideTest, TheBotIsToldWhichGuideDeathToMeet) {
    const auto options = AutoPlayBot::Parse("guide-die=2");
    ASSERT_TRUE(options);
    EXPECT_EQ(options->mode, AutoPlayBot::Mode::Perfect);
    EXPECT_EQ(options->guideDie, 2);
    EXPECT_EQ(AutoPlayBot::Parse("perfect")->guideDie, -1);
    for (const char* bad : {"guide-die=", "guide-die=-1", "guide-die=x"})
        EXPECT_FALSE(AutoPlayBot::Parse(bad)) << bad;
}

// The bot follows the tips, or runs into one death on purpose: the guide is finished either
// way, each death rewinds once, as its kind shows it, to its own checkpoint.
TEST(GuideTest, FollowingTheTipsFinishesTheGuideAndEachDeathRewindsToItsCheckpoint) {
    struct Case {
        int guideDie;
        const char* checkpoint;  // the tip trigger rewound to
        bool ballShown;
        bool dropped;
        std::vector<int> tips;
    };
    // A rewind lands before its checkpoint's trigger, so that tip is shown twice: with guide-die=1
    // the ball passes tips 0 and 1, crashes, goes back before TipLeft and meets 1, 2 and 3. In the
    // -1 row only the tips are compared, because no rewind takes place.
    const Case cases[] = {
        {-1, "", true, false, {0, 1, 2, 3}},
        {0, "TipRight", true, true, {0, 0, 1, 2, 3}},   // fell off the road
        {1, "TipLeft", false, false, {0, 1, 1, 2, 3}},  // crashed: hidden
        {2, "TipTiles", true, false, {0, 1, 2, 2, 3}},  // at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("guide-die=" + std::to_string(c.guideDie));
        // Declared before the world so that it outlives it, and installed before the level is
        // built so that events sent on entering the game are caught.
        AnalyticsRecorder analytics;
        Analytics::SetSink(&analytics);
        test::GameplayWorld world(/*firstGame=*/true);
        ASSERT_TRUE(world.BuildLevel(1, SongStart()));
        GuideScreens screens;  // from here on, over the recording screens
        AutoPlayBot::Options options;
        options.guideDie = c.guideDie;
        const auto bot = AutoPlayBot::Attach(world.engine(), options);
        world.Start();
        // NewHand turning 1 marks the guide as finished. The frame limit makes a guide that gets
        // stuck fail instead of running on.
        ASSERT_TRUE(world.RunUntil([] { return DataManager::NewHand() == 1; }, 2400));
        EXPECT_EQ(screens.tips, c.tips);
        // This has to be an ASSERT, because front() below is undefined on an empty vector.
        ASSERT_EQ(screens.rewinds.size(), c.guideDie < 0 ? 0u : 1u);
        if (c.guideDie >= 0) {
            const GuideScreens::Rewind& r = screens.rewinds.front();
            EXPECT_EQ(r.ballShown, c.ballShown);
            // Compared as a bool, so it checks both ways: the fall must have taken the ball below
            // -29, and the other two deaths must not have.
            EXPECT_EQ(r.ballY < -29, c.dropped);
            // The target is worked out from where the trigger stands in the scene, so moving a
            // checkpoint there does not break the test.
            const GuideTriggerDie::Rewind to = GuideTriggerDie::RewindTo(PartZ(c.checkpoint));
            EXPECT_FLOAT_EQ(r.carrierX, 0);
            EXPECT_FLOAT_EQ(r.carrierZ, to.carrier.z);
            EXPECT_FLOAT_EQ(r.gameTime, to.gameTime);
            EXPECT_NEAR(r.musicTime, to.musicTime, 1e-3);
            EXPECT_TRUE(r.overScenery) << "bare floor behind the rewound ball";
        }
        // The last jump faded the guide music out for the song, which now plays.
        EXPECT_LT(SceneObjMgr::Instance()->NewhandaudioSource->volume, 0.05f);
        EXPECT_TRUE(GameMgr::Instance()->IsGamePlaying());
        EXPECT_TRUE(PlayerMgr::Instance()->player->gameObject().activeSelf());
        // Once each, rewound or not.
        std::vector<std::string> firstGame;
        for (const auto& e : analytics.events())
            if (e.name.starts_with("nu_")) firstGame.push_back(e.name);
        EXPECT_EQ(firstGame, (std::vector<std::string>{"nu_enter_ingame", "nu_guide_over"}));
        // The sink points at this pass's recorder, so it is detached before the recorder goes out
        // of scope.
        Analytics::SetSink(nullptr);
    }
}

// Calls Hit directly on the guide's triggers, so each case controls the trigger state without
// steering the ball into them.
class GuideTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.BuildLevel(1, SongStart()));
        // The optional delays registration until the level is built; a plain member would take
        // over the screens before BuildLevel could see the ready signal.
        screens.emplace();
        world.Start();
        world.Frames(1);
    }
    Player& ball() { return *PlayerMgr::Instance()->player.Get(); }

    test::GameplayWorld world{/*firstGame=*/true};
    std::optional<GuideScreens> screens;
};

TEST_F(GuideTriggerTest, AJumpTouchedWhilePausedIsArmedAndFiresOnlyAfterAReset) {
    auto* jump = GuidePart("JumpToTile1")->GetComponent<GuideTriggerJump>();
    GameMgr::Instance()->GamePause();
    // Hit sets isHit even though the pause suppresses the jump. The flag then blocks the next Hit,
    // so unpausing alone does not bring the jump back.
    jump->Hit();
    EXPECT_TRUE(jump->isHit);
    EXPECT_FALSE(ball().mIsJump);
    GameMgr::Instance()->GameUnPause();
    jump->Hit();
    EXPECT_FALSE(ball().mIsJump) << "already fired";
    // The message is handled during Send: the flag is expected to be clear on the next line, with
    // no frame run in between.
    MessageBus::Current().Send("GuideReset");
    EXPECT_FALSE(jump->isHit);
    jump->Hit();
    EXPECT_TRUE(ball().mIsJump);
    EXPECT_FLOAT_EQ(ball().mJumpTime, jump->JumpTime);
}

TEST_F(GuideTriggerTest, ADeathWaitsForItsJumpToLandAndRewindsToTheGuideMusicNotTheSong) {
    auto* die = GuidePart("MissTheGemTile")->GetComponent<GuideTriggerDie>();
    auto* jump = die->jump->GetComponent<GuideTriggerJump>();
    // Setting the flag by hand stands for a jump still in the air. The death then does nothing and
    // leaves its own isHit false, so a later Hit can still trigger it.
    jump->isHit = true;
    die->Hit();
    EXPECT_FALSE(die->isHit);
    EXPECT_TRUE(GameMgr::Instance()->IsGamePlaying());
    EXPECT_TRUE(screens->rewinds.empty());
    // Clearing the flag plays the landing, again without running a frame, so the rewind checked
    // below must come from the Hit call itself.
    jump->isHit = false;
    die->Hit();
    EXPECT_EQ(screens->rewinds.size(), 1u) << "an at-once death rewinds at once";
    EXPECT_TRUE(GameMgr::Instance()->IsGamePlaying()) << "and play goes on behind the cover";
    EXPECT_FALSE(IGameMusic::Current().isMusicPlaying()) << "the song waits for the guide's end";
    EXPECT_TRUE(SceneObjMgr::Instance()->NewhandaudioSource->isPlaying());
}

}  // namespace
}  // namespace cadence
