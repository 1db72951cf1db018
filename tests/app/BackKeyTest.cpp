#include "app/BackKey.h"

#include <gtest/gtest.h>

#include <cadence/BuildSettings.h>

#include <optional>

#include "app/FrameDriver.h"
#include "app/GameSession.h"
#include "app/PlaySong.h"
#include "app/ScriptRunner.h"
#include "app/StartupCommand.h"
#include "content/ResourcesManager.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Input.h"
#include "screens/core/UIMgr.h"
#include "screens/localization/LocalizationComponents.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/UIGamePause.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The first song played from start-up with the real screens over the packed content, the
// perfect bot steering, with nothing listening on the network.
class BackKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterGameplayComponents();
        RegisterLocalizationComponents();
        RegisterStartupComponents();
    }
    BackKeyTest() {
        ResourcesManager::ContentServer() = "http://127.0.0.1:9/";
        Input::SetScreenSize(720, 1280);
    }
    ~BackKeyTest() override {
        ResourcesManager::ContentServer() = build_settings::kContentServer.Text();
    }
    // Start-up, the song's pre-game screen, its start button and two seconds of play.
    void PlayTwoSeconds(Script::Player player) {
        ScriptRunner::StartProfile(player);
        SoundManager::Instance();
        game.emplace(*engine, /*showFps=*/false);
        ASSERT_EQ(PlaySong(1, frames, 30), "");
        bot = AutoPlayBot::Attach(*engine, {});
        ASSERT_TRUE(PressStart());
        frames.Advance(2);
        ASSERT_TRUE(GameMgr::Instance()->IsGamePlaying());
    }
    // The back key, then a frame for the screens to open and close.
    void Back() {
        PressBack();
        frames.Frame();
    }
    static bool Open(const std::string& screen) { return UIMgr::Instance()->GetUI(screen); }
    static float GameTime() { return RoadMgr::Instance()->GameTime; }

    test::TestEngine engine{test::PackedContent()};
    FrameDriver frames{*engine, 1.0f / 60.0f, nullptr};
    std::optional<GameSession> game;
    std::shared_ptr<AutoPlayBot> bot;
};

TEST_F(BackKeyTest, PausesThroughThePauseDialogAndResumesThroughTheOverlay) {
    PlayTwoSeconds(Script::Player::Returning);
    const GameMgr& round = *GameMgr::Instance();
    Back();
    EXPECT_TRUE(Open("UIGamePause"));
    EXPECT_EQ(round.mEGameState, EGameState::eGamePaused);
    const float pausedAt = GameTime();
    frames.Advance(1);
    EXPECT_EQ(GameTime(), pausedAt);

    Back();  // the dialog's continue: the overlay waits for a tap
    EXPECT_FALSE(Open("UIGamePause"));
    EXPECT_TRUE(Open("UIGameCountDown"));
    EXPECT_EQ(round.mEGameState, EGameState::eGamePaused);

    Back();  // the tap
    EXPECT_FALSE(Open("UIGameCountDown"));
    EXPECT_TRUE(round.IsGamePlaying());
    frames.Advance(1);
    EXPECT_GT(GameTime(), pausedAt + 0.5f);
}

TEST_F(BackKeyTest, DoesNothingInAPlayersFirstRoundWhichHasNoPauseButton) {
    PlayTwoSeconds(Script::Player::New);
    Back();
    EXPECT_FALSE(Open("UIGamePause"));
    EXPECT_TRUE(GameMgr::Instance()->IsGamePlaying());
}

}  // namespace
}  // namespace cadence
