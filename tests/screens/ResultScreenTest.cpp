#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/LanguagesManager.h"
#include "data/SongDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TipsDataManager.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UILoading.h"
#include "screens/overlays/UIMask.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/result/HitCoinRule.h"
#include "screens/result/UIGameResult.h"
#include "screens/result/UIItemTask.h"
#include "screens/rewards/UIRewardDestroy.h"
#include "screens/rewards/UIRewardNewSong.h"
#include "screens/round/GameScreens.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"
#include "tests/screens/PackedContent.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

// The screens over the packed content, with the managers of a finished round.
class ResultScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::RegisterResultScreenTypes(); }
    ResultScreenTest() : engine_(test::PackedContent()) {
        DataManager::ResetProcessState();
        Analytics::SetSink(&events_);
        SongDataManager::Instance().Reload();
        TaskDataManager::Instance().Reload();
        TipsDataManager::Instance().Reload();
        UIItemTask::isGetReward = false;
        ui_ = GameObject::Create("UIMgr")->AddComponent<UIMgr>();
        MakeRoundManagers();
        song_ = SongDataManager::Instance().SondIdDic.begin()->second;
        DataManager::mCurrentSong = song_;
    }
    ~ResultScreenTest() override { Analytics::SetSink(nullptr); }

    // The managers of a round's scene (a scene switch takes them down).
    void MakeRoundManagers() {
        game_ = GameObject::Create("GameMgr")->AddComponent<GameMgr>();
        road_ = GameObject::Create("RoadMgr")->AddComponent<RoadMgr>();
        GameObject::Create("ItemMgr")->AddComponent<ItemMgr>();
    }
    // A round of `tiles` tiles with `hits` perfect landings, `coins` picked up and `stars`.
    void FinishRound(int score, int stars, int coins, int hits, int tiles) {
        game_->Score = score;
        game_->CoinCount = coins;
        game_->HitNum = hits;
        road_->starIndex = stars + 1;
        road_->roadLoad->RoadCount = tiles;
    }
    UIGameResult* ShowResult() { return ui_->Show<UIGameResult>(ECanvas::ECanvasMiddle); }
    void Seconds(float seconds) { engine_.Frames(static_cast<int>(seconds * 60.0f)); }

    test::TestEngine engine_;
    AnalyticsRecorder events_;
    UIMgr* ui_ = nullptr;
    GameMgr* game_ = nullptr;
    RoadMgr* road_ = nullptr;
    SongData* song_ = nullptr;
};

TEST_F(ResultScreenTest, ShowsTheStarsPaysTheCoinsOnceAndKeepsTheBestScore) {
    DataManager::SetOpenSettlementCount(3);  // neither a first result nor the gift's
    DataManager::SetIsShowFirstPopReward(true);
    FinishRound(1234, 2, 7, 18, 20);
    const int hitCoins = HitCoinRule::GetHitAddCoin(18, 0, 20, song_->DifficultyLevel);
    ASSERT_GT(hitCoins, 0);

    UIGameResult* result = ShowResult();
    ASSERT_NE(result, nullptr);
    Seconds(6);
    for (int i = 0; i < 3; ++i) {
        const Animator* star = WidgetAccess::AnimatorOf(result->星星[static_cast<std::size_t>(i)]);
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->state() != "Idle", i < 2) << "star " << i << " " << star->state();
    }
    EXPECT_EQ(WidgetAccess::Text(result->分数), "1234");
    EXPECT_EQ(WidgetAccess::Text(result->最高分), "1234");
    EXPECT_EQ(song_->BestScore(), 1234);
    EXPECT_EQ(DataManager::CoinCount(), static_cast<float>(7 + hitCoins));
    EXPECT_TRUE(result->isAddCoin());
    EXPECT_EQ(events_.Count("enter_overpage"), 1);

    ui_->Hide<UIGameResult>();  // leaving pays nothing more
    EXPECT_EQ(DataManager::CoinCount(), static_cast<float>(7 + hitCoins));

    // A worse round keeps the best; leaving before the award still pays that round's coins,
    // once, though the next round's build has reset the counters by the time the screen hides.
    FinishRound(10, 0, 3, 18, 20);
    result = ShowResult();
    engine_.Frames(2);
    FinishRound(0, 0, 0, 0, 20);
    ui_->Hide<UIGameResult>();
    EXPECT_EQ(song_->BestScore(), 1234);
    EXPECT_EQ(DataManager::CoinCount(), static_cast<float>(7 + hitCoins + 3 + hitCoins));
}

// Home, next and replay work once the show animation has passed its "Show" event, and the
// panel is its own size once it ends; the nudge of the button bar after the figures must not
// cut it short, even with nothing to count.
TEST_F(ResultScreenTest, TheShowAnimationRunsToItsEndWhateverTheScore) {
    DataManager::SetOpenSettlementCount(3);
    for (const int score : {0, 1234}) {
        FinishRound(score, 0, 0, 0, 20);
        UIGameResult* result = ShowResult();
        ASSERT_NE(result, nullptr);
        Seconds(3);
        EXPECT_TRUE(result->isShowOver) << "score " << score;
        const GameObject* panel = result->gameObject().FindChild("面板");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->transform().localScale(), glm::vec3(1.0f)) << "score " << score;
        ui_->Hide<UIGameResult>();
    }
}

// Leaving (home, replay, next) plays the hide animation, whose end takes the screen off; the
// nudge of the button bar must not cut it short, whenever the player leaves.
TEST_F(ResultScreenTest, TheScreenLeavesWheneverItsHideAnimationStarts) {
    DataManager::SetOpenSettlementCount(3);
    for (const int score : {0, 1234})
        for (int frames = 21; frames <= 90; frames += 3) {
            FinishRound(score, 0, 0, 0, 20);
            UIGameResult* result = ShowResult();
            ASSERT_NE(result, nullptr);
            engine_.Frames(frames);
            ASSERT_TRUE(result->isShowOver);
            result->ani->Hide();
            Seconds(1);
            EXPECT_FALSE(ui_->Exist<UIGameResult>()) << "score " << score << ", " << frames;
            if (ui_->Exist<UIGameResult>()) ui_->Hide<UIGameResult>();
        }
}

TEST_F(ResultScreenTest, TheRoundFiguresReadInThePlayersLanguage) {
    struct Case {
        const char* language;
        const char* combo;
        const char* hit;
        const char* miss;
    };
    const Case cases[] = {
        {"English", "Combo:9", "Hit:18", "Miss:2"},
        {"French", "Combo : 9", "Touchés : 18", "Ratés : 2"},
        {"ChineseSimplified", "连击:9", "击中:18", "未击中:2"},
    };
    auto& languages = LanguagesManager::Instance();
    for (const Case& c : cases) {
        languages.Initialize(LanguagesManager::TableName(), c.language);
        FinishRound(100, 1, 0, 18, 20);
        game_->MaxComboNum = 9;
        game_->MissNum = 2;
        UIGameResult* result = ShowResult();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(WidgetAccess::Text(result->连击), c.combo) << c.language;
        EXPECT_EQ(WidgetAccess::Text(result->击中), c.hit) << c.language;
        EXPECT_EQ(WidgetAccess::Text(result->未击中), c.miss) << c.language;
        ui_->Hide<UIGameResult>();
    }
    languages.Initialize(LanguagesManager::TableName(), "English");
}

TEST_F(ResultScreenTest, TheTaskBoxOpensWhenTheStarTotalReachesTheTarget) {
    DataManager::SetOpenSettlementCount(3);
    DataManager::SetIsShowFirstPopReward(true);
    const int target = TaskDataManager::Instance().CurrentTaskData().TaskValue;
    DataManager::SetStarCount(static_cast<float>(target - 2));

    FinishRound(100, 1, 0, 0, 20);  // one star short
    const UIGameResult* result = ShowResult();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->任务, nullptr);
    engine_.Frames(1);  // before the score has counted: the start, not the layout's "0/0"
    EXPECT_EQ(WidgetAccess::Text(result->任务->任务进度详情),
              std::to_string(target - 2) + "/" + std::to_string(target));
    Seconds(6);
    EXPECT_FALSE(ui_->Exist<UIRewardDestroy>());
    ui_->Hide<UIGameResult>();

    FinishRound(100, 1, 0, 0, 20);  // the target is reached
    ShowResult();
    Seconds(6);
    EXPECT_TRUE(ui_->Exist<UIRewardDestroy>());
    EXPECT_EQ(events_.Count("claim_event"), 1);
}

// A player who leaves the result before its box opens finds the box at the next result, not
// over the screens that come next.
TEST_F(ResultScreenTest, TheTaskBoxWaitsForTheNextResultWhenThePlayerLeavesFirst) {
    DataManager::SetOpenSettlementCount(3);
    DataManager::SetIsShowFirstPopReward(true);
    const int target = TaskDataManager::Instance().CurrentTaskData().TaskValue;
    DataManager::SetStarCount(static_cast<float>(target - 1));
    // When the box would open unless the player leaves.
    FinishRound(100, 1, 0, 0, 20);
    ShowResult();
    int opensAt = 0;
    for (; opensAt < 600 && !ui_->Exist<UIRewardDestroy>(); ++opensAt)
        engine_.Frames(1);
    ASSERT_TRUE(ui_->Exist<UIRewardDestroy>());
    ui_->Hide<UIRewardDestroy>();
    ui_->Hide<UIGameResult>();
    DataManager::SetStarCount(static_cast<float>(target - 1));

    // Leaving home a few frames before then; the hide animation is still running.
    FinishRound(100, 1, 0, 0, 20);
    UIGameResult* result = ShowResult();
    engine_.Frames(opensAt - 3);
    WidgetAccess::Find(result->paramList, "主界面按钮")->GetComponent<Button>()->onClick.Invoke();
    Seconds(4);
    EXPECT_FALSE(ui_->Exist<UIRewardDestroy>());
    if (ui_->Exist<UIGameResult>()) ui_->Hide<UIGameResult>();
    MakeRoundManagers();  // the song list's scene has none

    FinishRound(100, 0, 0, 0, 20);
    ShowResult();
    Seconds(6);
    EXPECT_TRUE(ui_->Exist<UIRewardDestroy>());
}

TEST_F(ResultScreenTest, TheSecondResultOffersTheNewSongGiftOnce) {
    SongData& gift = SongDataManager::Instance().GetItemIndex(2);
    for (int result = 1; result <= 3; ++result) {
        FinishRound(100, 3, 0, 0, 20);
        ShowResult();
        Seconds(4);
        EXPECT_EQ(ui_->Exist<UIRewardNewSong>(), result == 2) << "result " << result;
        if (result == 2) {
            EXPECT_TRUE(gift.IsUnLock());
            EXPECT_EQ(UIRewardNewSong::Instance->mData, &gift);
        }
        ui_->Hide<UIGameResult>();  // takes the gift with it
        EXPECT_FALSE(ui_->Exist<UIRewardNewSong>());
    }
    EXPECT_TRUE(DataManager::IsShowFirstPopReward());
}

// A box the player opened from the task panel before the gift came keeps the gift for a later
// result: the gift's play button would leave the box open over the next song's screens.
TEST_F(ResultScreenTest, TheGiftWaitsForAResultWithoutAnOpenBox) {
    DataManager::SetOpenSettlementCount(1);
    FinishRound(100, 3, 0, 0, 20);
    ShowResult();
    Seconds(0.5f);
    ui_->Show<UIRewardDestroy>(ECanvas::ECanvasTop);
    Seconds(4);
    EXPECT_FALSE(ui_->Exist<UIRewardNewSong>());
    EXPECT_FALSE(DataManager::IsShowFirstPopReward());
    ui_->Hide<UIRewardDestroy>();
    ui_->Hide<UIGameResult>();

    FinishRound(100, 3, 0, 0, 20);
    ShowResult();
    Seconds(4);
    EXPECT_TRUE(ui_->Exist<UIRewardNewSong>());
}

TEST_F(ResultScreenTest, DestroyScreensAreBuiltAfreshEachTime) {
    UITipsDestroy* first = UITipsDestroy::ShowTip("ad_not_ready", true);
    ASSERT_NE(first, nullptr);
    const Handle<UITipsDestroy> firstHandle(first);
    Seconds(UITipsDestroy::kShowSeconds + 1);
    EXPECT_FALSE(ui_->Exist<UITipsDestroy>());
    EXPECT_EQ(firstHandle.Get(), nullptr);

    UITipsDestroy* second = UITipsDestroy::ShowTip("plain words", false);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(WidgetAccess::Text(second->显示内容2), "plain words");
    EXPECT_NE(Handle<UITipsDestroy>(second), firstHandle);

    const Handle<UIRewardDestroy> box(ui_->Show<UIRewardDestroy>(ECanvas::ECanvasTop));
    ui_->Hide<UIRewardDestroy>();
    engine_.Frames(1);
    EXPECT_EQ(box.Get(), nullptr);
    auto* again = ui_->Show<UIRewardDestroy>(ECanvas::ECanvasTop);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Step, UIRewardDestroy::kOpening);
}

TEST_F(ResultScreenTest, TheLoadingBarMovesAndThenCallsBack) {
    auto* loading = ui_->Show<UILoading>(ECanvas::ECanvasMain);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(&ILoadingScreen::Current(), loading);
    Seconds(0.3f);  // the start-up stretch to 0.2
    int calls = 0;
    ILoadingScreen::Current().SetLoadingProgress(0.5f, [&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    Seconds(0.2f);
    EXPECT_EQ(calls, 0);  // 0.3 of the bar takes 0.3 s
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(WidgetAccess::Fill(loading->进度), 0.5f);
    EXPECT_NE(WidgetAccess::Text(loading->进度显示).find("50%"), std::string::npos);
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

// The blocker put up while the next song's video is asked for goes with the answer, and when
// no video can come: left up, it would take every press of the next round from the ball.
TEST_F(ResultScreenTest, TheVideoBlockerGoesWithTheAnswer) {
    struct RefusingAds : IAdsManager {
        bool blockedMeanwhile = false;
        void ShowRewardAds(AdType type, IAdRewarded& source) override {
            blockedMeanwhile = UIMgr::Instance()->Exist<UIMask>();
            source.OnAdRewarded(false, type);
        }
    } ads;
    const IAdsManager::Registration adsRegistration(ads);
    FinishRound(100, 1, 0, 0, 20);
    UIGameResult* result = ShowResult();
    ASSERT_NE(result, nullptr);
    result->AdClick();
    EXPECT_TRUE(ads.blockedMeanwhile);
    EXPECT_FALSE(ui_->Exist<UIMask>());
    EXPECT_TRUE(ui_->Exist<UIGameResult>());  // a refused video changes nothing else

    ads.blockedMeanwhile = false;
    DataManager::mCurrentSong = nullptr;
    test::LogCapture log;
    result->AdClick();
    EXPECT_TRUE(log.Contains("mCurrentSong Is Null"));
    EXPECT_FALSE(ads.blockedMeanwhile);
    EXPECT_FALSE(ui_->Exist<UIMask>());
}

// The box opens by itself, showing its open picture; the song's card shows only when a song
// was won.
TEST_F(ResultScreenTest, TheBoxShowsASongCardOnlyWithASong) {
    const struct {
        int taskIndex;  // of box type 1 (coins only) and 3 (coins and a song)
        bool song;
        const char* closed;
        const char* open;
    } cases[] = {{0, false, "box_1", "box_1_open"}, {5, true, "box_3", "box_3_open"}};
    for (const auto& c : cases) {
        TaskDataManager::SetTaskIndex(c.taskIndex);
        UIRewardDestroy* box = ui_->Show<UIRewardDestroy>(ECanvas::ECanvasTop);
        ASSERT_NE(box, nullptr);
        const Image* picture = box->currentBox ? box->currentBox->GetComponent<Image>() : nullptr;
        ASSERT_NE(picture, nullptr) << c.taskIndex;
        EXPECT_EQ(picture->sprite, c.closed) << c.taskIndex;
        Seconds(0.5f + static_cast<float>(UIRewardDestroy::kAutoOpenSeconds));
        ASSERT_EQ(box->Step, UIRewardDestroy::kOpeningBox) << c.taskIndex;
        EXPECT_EQ(picture->sprite, c.open) << c.taskIndex;
        EXPECT_NE(picture->resolvedSprite(), nullptr) << c.taskIndex;
        EXPECT_EQ(box->currentGetSongdata != nullptr, c.song) << c.taskIndex;
        EXPECT_EQ(box->歌曲图标->activeSelf(), c.song) << c.taskIndex;
        EXPECT_TRUE(box->金币个数->activeSelf()) << c.taskIndex;
        ui_->Hide<UIRewardDestroy>();
        engine_.Frames(1);
    }
}

// What a level build asks of the screens while the song loads: the loading screen's way back,
// a tip over it and the banner below it.
TEST_F(ResultScreenTest, LevelLoadingReachesTheLoadingScreenTheTipsAndTheBanner) {
    struct Ads : IAdsManager {
        int banners = 0;
        void ShowBanner() override { ++banners; }
    } ads;
    const IAdsManager::Registration adsRegistration(ads);
    LanguagesManager::Instance().InitLanguage();
    GameScreens screens;

    screens.ShowLoadingBackButton();  // with no loading screen there is nothing to show
    EXPECT_FALSE(ui_->Exist<UILoading>());
    screens.ShowLoading();
    ASSERT_TRUE(ui_->Exist<UILoading>());
    const UILoading* loading = ui_->GetUI<UILoading>();
    ASSERT_NE(loading->返回按钮, nullptr);
    EXPECT_FALSE(loading->返回按钮->activeSelf());
    screens.ShowLoadingBackButton();
    EXPECT_TRUE(loading->返回按钮->activeSelf());

    screens.ShowTip("network_error");
    ASSERT_TRUE(ui_->Exist<UITipsDestroy>());
    const std::string tip = WidgetAccess::Text(UITipsDestroy::Instance->显示内容2);
    EXPECT_EQ(tip, LanguagesManager::Instance().Name("network_error"));
    EXPECT_NE(tip, "network_error");

    screens.ShowBanner();
    EXPECT_EQ(ads.banners, 1);
    screens.HideLoading();
    EXPECT_FALSE(ui_->Exist<UILoading>());
    EXPECT_TRUE(ui_->Exist<UITipsDestroy>());  // the tip closes on its own time
}

TEST_F(ResultScreenTest, TheLoadingTipFollowsTheLanguage) {
    auto& languages = LanguagesManager::Instance();
    languages.Initialize(LanguagesManager::TableName(), "English");
    auto* loading = ui_->Show<UILoading>(ECanvas::ECanvasMain);
    ASSERT_NE(loading, nullptr);
    Seconds(0.1f);
    const std::string english = WidgetAccess::Text(loading->提示);
    EXPECT_FALSE(english.empty() || english.starts_with("tips_")) << english;
    languages.Initialize(LanguagesManager::TableName(), "French");
    const std::string french = WidgetAccess::Text(loading->提示);
    EXPECT_FALSE(french.empty() || french.starts_with("tips_")) << french;
    EXPECT_NE(french, english);
    languages.Initialize(LanguagesManager::TableName(), "English");
    EXPECT_EQ(WidgetAccess::Text(loading->提示), english);
}

TEST_F(ResultScreenTest, TheTipIsShownInTheLanguageLoadedAfterTheScreenOpened) {
    // Start-up opens the loading screen before it reads the language.
    LanguagesManager::Instance().Initialize(LanguagesManager::TableName(), "NoSuchLanguage");
    auto* loading = ui_->Show<UILoading>(ECanvas::ECanvasMain);
    ASSERT_NE(loading, nullptr);
    LanguagesManager::Instance().InitLanguage();
    Seconds(0.1f);
    const std::string tip = WidgetAccess::Text(loading->提示);
    EXPECT_FALSE(tip.empty());
    EXPECT_EQ(tip.find("tips"), std::string::npos) << tip;
}

}  // namespace
}  // namespace cadence
