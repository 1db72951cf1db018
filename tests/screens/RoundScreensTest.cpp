#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/RoadDataManager.h"
#include "data/SongData.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HeadlessRound.h"
#include "gameplay/round/IGameMusic.h"
#include "platform/Analytics.h"
#include "platform/Input.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "screens/ResultScreenComponents.h"
#include "screens/ScreenComponents.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/localization/LocalizationComponents.h"
#include "screens/outfits/GameShopCell.h"
#include "screens/outfits/GameShopScrollView.h"
#include "screens/overlays/UIMask.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/result/UIGameResult.h"
#include "screens/round/GameScreens.h"
#include "screens/round/RoundScreenComponents.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/UIGameMain.h"
#include "screens/round/UIGamePause.h"
#include "screens/round/UIGameReady.h"
#include "screens/round/UIGameRevive.h"
#include "services/IAdRewarded.h"
#include "services/IAdsManager.h"
#include "tests/gameplay/GameplayWorld.h"
#include "tests/support/Widgets.h"

namespace cadence {
namespace {

using test::TextOn;
using test::Visible;

using test::Note;

// The silent player, noting whether the song plays.
struct Music : IGameMusic {
    Registration registration{*this};
};

// The mediation's answers as the test wants them: every rewarded video refused, and the
// requests noted.
struct RefusingAds : IAdsManager {
    bool banner = false;
    int videos = 0;
    std::vector<AdType> interstitials;
    void ShowRewardAds(AdType type, IAdRewarded& source) override {
        ++videos;
        source.OnAdRewarded(false, type);
    }
    void ShowInterstitialVideo(AdType type) override { interstitials.push_back(type); }
    void ShowBanner() override { banner = true; }
    void HideBanner() override { banner = false; }
};

// A round with the real screens over a level of evenly spaced tiles in the middle of the road.
class RoundScreensTest : public ::testing::Test {
protected:
    explicit RoundScreensTest(bool firstGame = false) : world_(firstGame) {
        RegisterScreenComponents();
        RegisterLocalizationComponents();
        RegisterRoundScreenComponents();
        RegisterResultScreenComponents();
        Analytics::SetSink(&events_);
        LanguagesManager::Instance().InitLanguage();
        world_.engine().AddStageHook(FrameStage::Input, [this](float) { FeedPointer(); });
    }
    ~RoundScreensTest() override {
        screens_.reset();
        Analytics::SetSink(nullptr);
    }

    // Builds the level, then lets the real screens take over from the pre-game screen on.
    void EnterRound(std::vector<Note> chart = Tiles(20)) {
        ASSERT_TRUE(world_.BuildLevel(1, chart));
        screens_ = std::make_unique<GameScreens>();
        screens_->ShowGameReady();
        ASSERT_TRUE(Shown<UIGameReady>());
    }
    // Presses the start button and runs until the clock runs.
    void Play() {
        Press(Widget<UIGameReady>("开始游戏按钮"));
        ASSERT_TRUE(world_.RunUntil([] { return GameMgr::Instance()->IsGamePlaying(); }, 600));
        ASSERT_TRUE(Shown<UIGameMain>());
    }

    static std::vector<Note> Tiles(int count) {
        std::vector<Note> notes;
        for (int i = 0; i < count; ++i)
            notes.push_back({256, 1000 + 500 * i, 0, 2});
        return notes;
    }

    template <class T>
    bool Shown() const {
        return UIMgr::Instance()->Exist<T>();
    }
    template <class T>
    GameObject* Widget(std::string_view name) {
        T* screen = UIMgr::Instance()->GetUI<T>();
        return screen ? screen->paramList->FindSceneObject(name, true) : nullptr;
    }

    // A finger on the middle of `widget`: down for one frame, up the next.
    void Press(GameObject* widget) {
        ASSERT_NE(widget, nullptr);
        const RectTransform* rect = widget->GetComponent<RectTransform>();
        ASSERT_NE(rect, nullptr);
        pointer_ = rect->ScreenRect().center();
        down_ = 1;
        world_.Frames(2);
    }
    void FeedPointer() {
        if (down_ < 0) return;
        Input::SetTouchCount(down_);
        Input::SetPointer(pointer_, down_ == 1);
        down_ = down_ == 1 ? 0 : -1;
    }

    GameMgr& game() { return *GameMgr::Instance(); }
    void ResetCounters() {
        GameMgr& g = game();
        g.ComBoNum = g.MaxComboNum = g.HitNum = g.MissNum = g.Score = 0;
    }
    float clock() { return RoadMgr::Instance()->GameTime; }
    UIGameMain& hud() { return *UIMgr::Instance()->GetUI<UIGameMain>(); }
    // Runs until the ball has died on the tile at 2.3 s and the revive offer is up.
    void DieAndWaitForTheOffer() {
        ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 1; }));
        test::PutBall(-1.0f);  // far left of the tile at the right
        ASSERT_TRUE(world_.RunUntil([&] { return game().DeadCount == 1; }));
        ASSERT_TRUE(world_.RunUntil([] { return UIMgr::Instance()->Exist<UIGameRevive>(); }));
    }
    // A tile off to the right at 2.3 s among tiles the ball reaches from the middle.
    static std::vector<Note> DeathChart() {
        std::vector<Note> notes{
            {300, 1000, 0, 2}, {256, 1500, 0, 2}, {300, 2300, 0, 2}, {320, 3000, 0, 2}};
        for (int i = 0; i < 8; ++i)
            notes.push_back({256, 3500 + 500 * i, 0, 2});
        return notes;
    }

    Music music_;
    RefusingAds ads_;
    std::optional<IAdsManager::Registration> adsRegistration_;  // for the tests that refuse
    AnalyticsRecorder events_;
    test::GameplayWorld world_;
    std::unique_ptr<GameScreens> screens_;
    glm::vec2 pointer_{0.0f};
    int down_ = -1;  // 1: press this frame, 0: release, -1: nothing to feed
};

TEST_F(RoundScreensTest, StartButtonStartsPlayUnderTheHud) {
    DataManager::SetOpenSettlementCount(0);
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    EXPECT_FALSE(Visible(Widget<UIGameReady>("返回按钮")));  // no way back before two results
    EXPECT_EQ(events_.Count("enter_ingame"), 1);
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_FALSE(Shown<UIGameReady>());
    EXPECT_FALSE(Visible(Widget<UIGameMain>("暂停按钮")));  // the very first game has none
    EXPECT_EQ(events_.Count("click_ingame_taptoplay"), 1);
    EXPECT_EQ(events_.Count("nu_ingame_taptoplay"), 1);
}

// The outfit panel previews the centred ball at once, equips it, refuses a road the coins
// cannot pay for and buys it once they can; closing it puts the equipped outfits back, and
// the round is played with them.
TEST_F(RoundScreensTest, OutfitPanelChoicesReachTheRound) {
    DataManager::SetOpenSettlementCount(2);
    DataManager::SetCoinCount(100);
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    const auto ballName = [] { return PlayerMgr::Instance()->player->gameObject().name(); };
    const auto tileName = [] {
        // Tiles are named after their template, then their node.
        const std::string name =
            test::RoadOf(*SceneGame::Instance()->mParam.RoadLoadNoteDatas.at(0))
                ->gameObject()
                .name();
        return name.substr(0, name.find("eType"));
    };
    ASSERT_EQ(ballName(), "Ball_Classic");
    UIGameReady& ready = *UIMgr::Instance()->GetUI<UIGameReady>();
    // The first show selects before the rows are there: nothing until a tab is chosen.
    EXPECT_EQ(ready.scrollViews[0]->context.SelectedIndex, -1);
    Press(Widget<UIGameReady>("角色选择按钮"));
    world_.Frames(5);
    ASSERT_TRUE(Visible(Widget<UIGameReady>("角色选择")));
    EXPECT_FALSE(Visible(Widget<UIGameReady>("开始游戏按钮")));
    GameObject* panel = Widget<UIGameReady>("角色选择");
    const auto button = [&](const char* name) {
        return panel->FindChild(std::string("按钮/") + name);
    };
    EXPECT_TRUE(Visible(button("已装备按钮")));  // the stored ball is centred

    // A tap on the next ball centres it and shows it on the road, not yet equipped.
    GameShopScrollView& balls = *ready.scrollViews[0];
    ASSERT_EQ(balls.ItemCount(), 2);
    Press(balls.gameObject().FindChild("Viewport/Content")->child(1));
    world_.Frames(30);
    EXPECT_EQ(balls.context.SelectedIndex, 1);
    EXPECT_EQ(ballName(), "Ball_Ocean");
    EXPECT_EQ(DataManager::SelectActor(), 1000);
    ASSERT_TRUE(Visible(button("装备按钮")));
    Press(button("装备按钮"));
    EXPECT_EQ(DataManager::SelectActor(), 1001);
    EXPECT_TRUE(Visible(button("已装备按钮")));

    // The wooden road costs 600 coins: with 100 nothing changes but the tip.
    Press(panel->FindChild("标签/路"));
    GameShopScrollView& roads = *ready.scrollViews[1];
    roads.SelectCell(2, 0);
    world_.Frames(5);
    EXPECT_EQ(tileName(), "Road_Wood");  // a locked road is previewed too
    ASSERT_TRUE(Visible(button("金币按钮")));
    EXPECT_EQ(TextOn(button("金币按钮")->FindChild("金币数量")), "600");
    Press(button("金币按钮"));
    EXPECT_TRUE(Shown<UITipsDestroy>());
    EXPECT_EQ(DataManager::CoinCount(), 100);
    EXPECT_EQ(DataManager::SelectRoad(), 2000);
    EXPECT_FALSE(RoadDataManager::Instance().GetItem(2002)->IsUnlock());
    world_.Frames(static_cast<int>(UITipsDestroy::kShowSeconds * 60) + 30);  // the tip goes
    DataManager::SetCoinCount(1000);
    Press(button("金币按钮"));
    EXPECT_EQ(DataManager::CoinCount(), 400);
    EXPECT_EQ(DataManager::SelectRoad(), 2002);
    EXPECT_TRUE(RoadDataManager::Instance().GetItem(2002)->IsUnlock());

    // Centring the stone road previews it; closing the panel puts the equipped one back.
    roads.SelectCell(3, 0);
    world_.Frames(5);
    EXPECT_EQ(tileName(), "Road_Stone");
    Press(panel->FindChild("返回按钮"));
    world_.Frames(30);
    EXPECT_FALSE(Visible(panel));
    EXPECT_TRUE(Visible(Widget<UIGameReady>("开始游戏按钮")));
    EXPECT_EQ(tileName(), "Road_Wood");
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_EQ(ballName(), "Ball_Ocean");
    EXPECT_EQ(tileName(), "Road_Wood");
}

TEST_F(RoundScreensTest, HudCountsEveryJudgement) {
    DataManager::SetOpenSettlementCount(1);
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    ASSERT_NO_FATAL_FAILURE(Play());
    EXPECT_TRUE(Visible(Widget<UIGameMain>("暂停按钮")));
    ResetCounters();  // as before the first landing
    struct Step {
        ERoadResult result;
        int combo, hits, misses, score;
        const char* comboLabel;
    };
    const Step steps[] = {
        {ERoadResult::ePrefect, 1, 1, 0, 5, "X1"},  {ERoadResult::ePrefect, 2, 2, 0, 20, "X2"},
        {ERoadResult::eGood, 0, 2, 1, 20, "X2"},  // a good breaks the combo, the label stays
        {ERoadResult::ePrefect, 1, 3, 1, 25, "X1"}, {ERoadResult::eDie, 1, 3, 1, 25, "X1"},
    };
    for (const Step& step : steps) {
        IGameScreens::Current().PlayHitEff(step.result);
        EXPECT_EQ(game().ComBoNum, step.combo);
        EXPECT_EQ(game().HitNum, step.hits);
        EXPECT_EQ(game().MissNum, step.misses);
        EXPECT_EQ(game().Score, step.score);
        EXPECT_EQ(TextOn(Widget<UIGameMain>("连击")), step.comboLabel);
        EXPECT_EQ(TextOn(Widget<UIGameMain>("分数")), std::to_string(step.score));
    }
    ResetCounters();
    for (int i = 0; i < 12; ++i)
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
    EXPECT_EQ(game().Score, 1200);  // 5 + 15 + ... + 275, then 50 from combo 11 on
    EXPECT_EQ(game().MaxComboNum, 12);
}

TEST_F(RoundScreensTest, ScorePopupsStartOneAfterAnother) {
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    ASSERT_NO_FATAL_FAILURE(Play());
    ResetCounters();
    for (int i = 0; i < 3; ++i)
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
    const std::vector<Handle<GameObject>> popups = hud().添加分数列表;
    ASSERT_EQ(popups.size(), 3u);
    const auto alpha = [&](std::size_t i) { return popups[i]->GetComponent<Text>()->color.a; };
    EXPECT_EQ(TextOn(popups[2].Get()), "+30");
    world_.Frames(3);  // 0.05 s: the first two fade (from 0 and 0.03 s), the third waits
    EXPECT_LT(alpha(0), alpha(1));
    EXPECT_LT(alpha(1), 1.0f);
    EXPECT_FLOAT_EQ(alpha(2), 1.0f);
    world_.Frames(1);
    EXPECT_LT(alpha(2), 1.0f);
    world_.Frames(60);  // 0.75 s after their start they are back in the pool
    EXPECT_TRUE(hud().添加分数列表.empty());
    EXPECT_FALSE(popups[0]);
}

TEST_F(RoundScreensTest, StarsLightTheirSlotsInTurnAndAFourthIsRefused) {
    EnterRound(Tiles(40));  // the road's first star comes after these
    ASSERT_NO_FATAL_FAILURE(Play());
    std::vector<GameObject*> lit;
    for (GameObject* slot : hud().星星)
        lit.push_back(slot->child(0));
    for (std::size_t i = 0; i < 3; ++i) {
        IGameScreens::Current().PlayStar(nullptr);
        EXPECT_TRUE(Visible(Widget<UIGameMain>("星星动画")));
        world_.Frames(30);
        EXPECT_FALSE(lit[i]->activeSelf()) << i;  // still flying
        world_.Frames(32);
        EXPECT_TRUE(lit[i]->activeSelf()) << i;
        EXPECT_FALSE(Visible(Widget<UIGameMain>("星星动画")));
    }
    test::LogCapture log;
    IGameScreens::Current().PlayStar(nullptr);
    EXPECT_TRUE(log.Contains("StarIndex : 3"));
    // The slots sit at one, two and three thirds of the bar.
    const UiRect bar = Widget<UIGameMain>("进度")->GetComponent<RectTransform>()->ScreenRect();
    for (std::size_t k = 1; k <= 3; ++k) {
        const float x = hud().星星[k - 1]->GetComponent<RectTransform>()->ScreenRect().center().x;
        EXPECT_NEAR(x, bar.min.x + bar.width() * float(k) / 3.0f, 0.5f) << k;
    }
}

TEST_F(RoundScreensTest, PauseHoldsTheRoundUntilTheOverlayIsTapped) {
    DataManager::SetOpenSettlementCount(1);
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 2; }));
    Press(Widget<UIGameMain>("暂停按钮"));
    ASSERT_TRUE(Shown<UIGamePause>());
    EXPECT_EQ(game().mEGameState, EGameState::eGamePaused);
    EXPECT_FALSE(music_.isMusicPlaying());
    const float pausedAt = clock();

    Press(Widget<UIGamePause>("继续按钮"));
    EXPECT_FALSE(Shown<UIGamePause>());
    ASSERT_TRUE(Shown<UIGameCountDown>());
    world_.Frames(60);
    EXPECT_FLOAT_EQ(clock(), pausedAt);  // nothing moves before the tap
    // The HUD's pause button only pauses a round in play.
    Widget<UIGameMain>("暂停按钮")->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Shown<UIGamePause>());

    Press(Widget<UIGameCountDown>("蒙版"));
    EXPECT_FALSE(Shown<UIGameCountDown>());
    EXPECT_TRUE(game().IsGamePlaying());
    EXPECT_TRUE(music_.isMusicPlaying());
    ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 3; }));
    EXPECT_GT(clock(), pausedAt);

    // Sent to the background while playing: the same dialog; backing out of it leaves
    // through the result screen without ending the round.
    game().OnApplicationPause(true);
    ASSERT_TRUE(Shown<UIGamePause>());
    const int overs = events_.Count("enter_overpage");
    Press(Widget<UIGamePause>("返回按钮"));
    EXPECT_FALSE(Shown<UIGamePause>());
    EXPECT_TRUE(Shown<UIGameResult>());
    EXPECT_EQ(events_.Count("enter_overpage"), overs + 1);
    EXPECT_EQ(game().mEGameState, EGameState::eGamePaused);
}

TEST_F(RoundScreensTest, ReviveCountdownRunningOutEndsTheRound) {
    DataManager::SetRewardCount(0);
    ASSERT_NO_FATAL_FAILURE(EnterRound(DeathChart()));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(DieAndWaitForTheOffer());
    EXPECT_TRUE(Visible(Widget<UIGameRevive>("广告按钮")));
    EXPECT_FALSE(Visible(Widget<UIGameRevive>("激励币按钮")));
    EXPECT_TRUE(Visible(Widget<UIGameRevive>("谢谢按钮")));
    ASSERT_EQ(events_.Count("enter_revive"), 1);
    EXPECT_EQ(events_.events().back().properties["song_name"], "1One");
    std::vector<std::string> shown;
    world_.Frames(30);  // read each number half-way through its second
    for (int second = 0; second < 5; ++second) {
        shown.push_back(TextOn(Widget<UIGameRevive>("倒计时")));
        EXPECT_EQ(game().mEGameState, EGameState::eGameDie);
        world_.Frames(60);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_FALSE(Shown<UIGameRevive>());
    EXPECT_EQ(game().mEGameState, EGameState::eGameOver);
}

TEST_F(RoundScreensTest, TicketReviveSpendsOneTicketAndResumesOnTheTap) {
    adsRegistration_.emplace(ads_);
    DataManager::SetRewardCount(0.5f);  // any ticket count above 0 offers the ticket
    ASSERT_NO_FATAL_FAILURE(EnterRound(DeathChart()));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(DieAndWaitForTheOffer());
    EXPECT_FALSE(Visible(Widget<UIGameRevive>("广告按钮")));
    ASSERT_TRUE(Visible(Widget<UIGameRevive>("激励币按钮")));
    Press(Widget<UIGameRevive>("激励币按钮"));
    EXPECT_FLOAT_EQ(DataManager::RewardCount(), -0.5f);
    EXPECT_EQ(events_.Count("gain_reward"), 1);
    EXPECT_EQ(events_.Count("ad_reward_click"), 0);  // no video on the ticket path
    EXPECT_FALSE(Shown<UIGameRevive>());
    ASSERT_TRUE(Shown<UIGameCountDown>());
    EXPECT_EQ(game().mEGameState, EGameState::eGameRevive);
    Press(Widget<UIGameCountDown>("蒙版"));
    EXPECT_TRUE(game().IsGamePlaying());
    // Back on the tile of the death; the tap's frame has run since.
    EXPECT_NEAR(clock(), 2.3f + 1.0f / 60.0f, 1e-4f);
    EXPECT_EQ(ads_.videos, 0);
    EXPECT_FALSE(ads_.banner);  // every screen that showed the banner hid it again
}

TEST_F(RoundScreensTest, ARefusedVideoResumesTheCountdownWhereItStopped) {
    adsRegistration_.emplace(ads_);
    DataManager::SetRewardCount(0);
    ASSERT_NO_FATAL_FAILURE(EnterRound(DeathChart()));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(DieAndWaitForTheOffer());
    EXPECT_TRUE(ads_.banner);
    EXPECT_TRUE(ads_.interstitials.empty());
    world_.Frames(7);
    EXPECT_EQ(ads_.interstitials, std::vector<AdType>{AdType::revive});
    world_.Frames(143);  // 2.5 s in: "3" shows
    ASSERT_EQ(TextOn(Widget<UIGameRevive>("倒计时")), "3");
    Press(Widget<UIGameRevive>("广告按钮"));
    EXPECT_EQ(ads_.videos, 1);
    EXPECT_EQ(events_.Count("click_revive"), 1);
    EXPECT_EQ(events_.Count("ad_reward_click"), 1);
    EXPECT_FALSE(Shown<UIMask>());  // the blocker goes with the answer
    EXPECT_EQ(TextOn(Widget<UIGameRevive>("倒计时")), "3");
    world_.Frames(30);
    EXPECT_EQ(TextOn(Widget<UIGameRevive>("倒计时")), "3");
    world_.Frames(60);
    EXPECT_EQ(TextOn(Widget<UIGameRevive>("倒计时")), "2");
    world_.Frames(100);
    EXPECT_EQ(game().mEGameState, EGameState::eGameOver);
}

TEST_F(RoundScreensTest, WithoutASongTheVideoIsNotAskedForAndDeclineStillWorks) {
    adsRegistration_.emplace(ads_);
    DataManager::SetRewardCount(0);
    ASSERT_NO_FATAL_FAILURE(EnterRound(DeathChart()));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(DieAndWaitForTheOffer());
    SongData* song = std::exchange(DataManager::mCurrentSong, nullptr);
    test::LogCapture log;
    Press(Widget<UIGameRevive>("广告按钮"));
    DataManager::mCurrentSong = song;
    EXPECT_TRUE(log.Contains("mCurrentSong Is Null"));
    EXPECT_EQ(ads_.videos, 0);
    EXPECT_FALSE(Shown<UIMask>());  // nothing may cover the way out
    world_.Frames(120);
    EXPECT_EQ(TextOn(Widget<UIGameRevive>("倒计时")), "5");  // the countdown stays stopped
    Press(Widget<UIGameRevive>("谢谢按钮"));
    EXPECT_FALSE(Shown<UIGameRevive>());
    EXPECT_EQ(game().mEGameState, EGameState::eGameOver);
}

// The mean colour (0..255 a channel) of a widget's rectangle in a frame read from the screen.
glm::vec3 MeanColour(const std::vector<std::uint8_t>& rgba, int width, int height,
                     const GameObject* widget) {
    const UiRect r = widget->GetComponent<RectTransform>()->ScreenRect();
    glm::vec3 sum(0.0f);
    int n = 0;
    // Screen pixels count from the bottom; the frame's rows from the top.
    for (int y = std::max(0, int(r.min.y)); y < std::min(height, int(r.max.y)); ++y)
        for (int x = std::max(0, int(r.min.x)); x < std::min(width, int(r.max.x)); ++x, ++n) {
            const std::size_t i = (std::size_t(height - 1 - y) * std::size_t(width) + x) * 4;
            sum += glm::vec3(rgba[i], rgba[i + 1], rgba[i + 2]);
        }
    return n ? sum / float(n) : sum;
}

// The HUD in play and the pause dialog over it, drawn offscreen at a landscape and a
// portrait size. With CADENCE_ROUND_SCREENSHOTS naming a folder, the frames go there.
TEST_F(RoundScreensTest, HudAndPauseDrawAtLandscapeAndPortraitSizes) {
    DataManager::SetOpenSettlementCount(1);
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    ASSERT_NO_FATAL_FAILURE(Play());
    for (ECanvas layer : {ECanvas::ECanvasMain, ECanvas::ECanvasMiddle, ECanvas::ECanvasTop})
        UIMgr::Instance()->GetCanvas(layer)->gameObject().AddComponent<CanvasScaler>();
    ASSERT_TRUE(world_.RunUntil([&] { return game().HitNum == 3; }));
    IGameScreens::Current().PlayStar(nullptr);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* folder = std::getenv("CADENCE_ROUND_SCREENSHOTS");
    struct Size {
        int width, height;
        const char* name;
    };
    for (const Size size : {Size{1280, 720, "landscape"}, Size{1080, 1920, "portrait"}}) {
        SCOPED_TRACE(size.name);
        const auto window =
            SdlWindow::Open({.width = size.width, .height = size.height, .vsync = false});
        ASSERT_TRUE(window) << "no offscreen GL context";
        GlRenderer renderer;
        Input::SetScreenSize(size.width, size.height);
        const auto shoot = [&](const std::string& what) {
            world_.Frames(1);
            renderer.Render(world_.engine().world(), size.width, size.height);
            auto pixels = renderer.ReadPixels(size.width, size.height);
            if (folder)
                WritePng(std::string(folder) + "/" + what + "_" + size.name + ".png", pixels,
                         size.width, size.height);
            return pixels;
        };
        const auto hud = shoot("hud");
        // The pause button is a light round button over the dark sky.
        const glm::vec3 button =
            MeanColour(hud, size.width, size.height, Widget<UIGameMain>("暂停按钮"));
        EXPECT_GT(button.r + button.g + button.b, 300.0f);
        Widget<UIGameMain>("暂停按钮")->GetComponent<Button>()->onClick.Invoke();
        const auto paused = shoot("pause");
        // The continue button is green; the dialog sits inside the screen.
        const glm::vec3 green =
            MeanColour(paused, size.width, size.height, Widget<UIGamePause>("继续按钮"));
        EXPECT_GT(green.g, green.r + 40.0f);
        const UiRect panel =
            Widget<UIGamePause>("继续按钮")->parent()->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_GE(panel.min.y, 0.0f);
        EXPECT_LE(panel.max.y, float(size.height));
        UIMgr::Instance()->GetUI<UIGamePause>()->Continue();
        Press(Widget<UIGameCountDown>("蒙版"));
    }
}

// A headless round as bot runs play it, with the round driver and no screens: each judgement
// is scored once, by the driver, and no screen is made.
TEST(HeadlessRoundTest, ScoresOnceAndOpensNoScreen) {
    test::GameplayWorld world;
    ASSERT_TRUE(world.BuildLevel(
        1, std::vector<Note>{
               {256, 1000, 0, 2}, {256, 1500, 0, 2}, {256, 2000, 0, 2}, {256, 9000, 0, 2}}));
    const auto round = HeadlessRound::Attach(world.engine(), HeadlessRound::ReviveChoice::Decline);
    world.Start();
    ASSERT_TRUE(world.RunUntil([] { return GameMgr::Instance()->HitNum == 3; }));
    EXPECT_EQ(GameMgr::Instance()->Score, 5 + 15 + 30);
    EXPECT_FALSE(UIMgr::HasInstance());
}

class FirstGameScreensTest : public RoundScreensTest {
protected:
    FirstGameScreensTest() : RoundScreensTest(/*firstGame=*/true) {}
};

TEST_F(FirstGameScreensTest, GuideLandingsNeitherScoreNorShowTheScore) {
    ASSERT_NO_FATAL_FAILURE(EnterRound());
    ASSERT_NO_FATAL_FAILURE(Play());
    IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
    EXPECT_EQ(game().Score, 0);
    EXPECT_EQ(game().ComBoNum, 0);
    EXPECT_FALSE(Visible(Widget<UIGameMain>("分数")));
    EXPECT_FALSE(Visible(Widget<UIGameMain>("击中动画")));
}

}  // namespace
}  // namespace cadence
