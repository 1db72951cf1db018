/*
 * Tests the manager that stands between game screens and an ad network. Requests enter through
 * ShowRewardAd or the manager's own methods, a scripted network counts what is passed on, and the
 * tests play the network's part by calling the manager's event methods. Results are read from
 * three places: the answers the asker got, the wait screen and tips recorded by screens_, and the
 * product events sent through the analytics rig. Frames move the countdown, the preload steps and
 * the gap between ads.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/AuditDataManager.h"
#include "data/DataManager.h"
#include "data/GameDataManager.h"
#include "platform/Preferences.h"
#include "platform/Time.h"
#include "services/AnalyticDataHelper.h"
#include "services/RevenueHelper.h"
#include "tests/services/AdsTestRig.h"
#include "tests/services/AnalyticsRig.h"

namespace cadence {
namespace {

using test::Asker;

class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        // The country comes before Start because some countries have their events held back, and
        // the tests read events.
        GameDataManager::SetCountryCode("US");
        product_.Start();
        // The manager was added while the members were built but starts on its first frame, so the
        // network is already initialized when that happens.
        network_.Ready();
        Run(1.0f / 60.0f);  // the manager starts on its first frame
    }
    // The audit data is shared by the whole process, so a state set by one test would otherwise
    // reach the next.
    ~AdsManagerTest() override { AuditDataManager::Instance().AuditState = false; }

    void Run(double seconds, float dt = 1.0f / 60.0f) {
        // Unscaled time keeps moving when the game is held. Measured in game time, this loop would
        // not end at a time scale of zero.
        const double end = Time::unscaledTime() + seconds - 1e-6;
        while (Time::unscaledTime() < end)
            rig_.engine().RunFrame(dt);
    }
    // Returns the attributes of the matching product events in the order they were sent.
    std::vector<nlohmann::json> Events(const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& line : rig_.Sent(AnalyticsStream::Product))
            if (line["name"] == name) found.push_back(line["attributes"]);
        return found;
    }

    // The order of these members matters: product_ needs the rig's client, and ads_ needs both the
    // engine's world and network_ to exist before it is added.
    test::AnalyticsRig rig_;
    AnalyticDataHelper product_{rig_.client(), {}};
    test::ScriptedNetwork network_;
    test::RecordedAdScreens screens_;
    AdsManager& ads_ = test::AddAdsManager(network_);
    Asker asker_;
};

// What the network does once the video is on screen, and the one answer the asker must get.
enum class Notice { Reward, NoReward, Close, ShowFailed };
struct NetworkCase {
    const char* name;
    double secondsOnScreen;  // from the request to the notices
    std::vector<Notice> notices;
    bool granted;
    // Makes the test framework print a case by its name when it fails.
    friend void PrintTo(const NetworkCase& c, std::ostream* out) { *out << c.name; }
};

class RewardedOutcomeTest : public AdsManagerTest,
                            public ::testing::WithParamInterface<NetworkCase> {};

TEST_P(RewardedOutcomeTest, AskerHearsExactlyOneAnswer) {
    const NetworkCase& c = GetParam();
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::revive, asker_);
    EXPECT_EQ(network_.videoShows, 1);
    EXPECT_FALSE(screens_.waitShown);
    EXPECT_TRUE(asker_.answers.empty());
    // The time passes before the first notice; the notices then follow one another without a frame
    // between them.
    Run(c.secondsOnScreen);
    for (const Notice notice : c.notices) {
        switch (notice) {
            case Notice::Reward:
                ads_.RewardedVideoAdRewardedEvent(true);
                break;
            case Notice::NoReward:
                ads_.RewardedVideoAdRewardedEvent(false);
                break;
            case Notice::Close:
                ads_.RewardedVideoAdClosedEvent();
                break;
            case Notice::ShowFailed:
                ads_.RewardedVideoAdShowFailedEvent("unit");
                break;
        }
    }
    // Comparing the whole list catches a second answer as well as a wrong one.
    EXPECT_EQ(asker_.answers, (std::vector<Asker::Answer>{{c.granted, AdType::revive}}));
    EXPECT_FALSE(ads_.HasPendingReward());
    // The show counts once whatever the outcome, even when the network reports that it failed.
    EXPECT_EQ(DataManager::AdvShow(), 1);
}

// The first deciding notice settles the request, so a reward after an early close stays refused. A
// close with no reward notice goes by time on screen: 6 seconds is refused, 12 is past the
// ten-second mark and granted. An explicit refusal or a failed show wins over the time, which is
// why those cases also use 12.
INSTANTIATE_TEST_SUITE_P(
    Network, RewardedOutcomeTest,
    ::testing::Values(
        NetworkCase{"RewardThenClose", 6, {Notice::Reward, Notice::Close}, true},
        NetworkCase{"RewardTwice", 6, {Notice::Reward, Notice::Reward, Notice::Close}, true},
        NetworkCase{"ClosedEarly", 6, {Notice::Close}, false},
        NetworkCase{"ClosedAfterTenSecondsWithoutReward", 12, {Notice::Close}, true},
        NetworkCase{"RewardAfterClose", 6, {Notice::Close, Notice::Reward}, false},
        NetworkCase{"CloseTwice", 6, {Notice::Close, Notice::Close}, false},
        NetworkCase{"RefusedReward", 12, {Notice::NoReward, Notice::Close}, false},
        NetworkCase{"ShowFailed", 12, {Notice::ShowFailed}, false},
        NetworkCase{"ShowFailedThenClosed", 12, {Notice::ShowFailed, Notice::Close}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, RewardNoticeAfterTheAnswerIsStillReported) {
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::UnlockSong, asker_);
    // Closed with no time on screen, so the answer is a refusal.
    ads_.RewardedVideoAdClosedEvent();
    ads_.RewardedVideoAdRewardedEvent(true);
    EXPECT_EQ(asker_.answers.size(), 1u);
    // The request is already answered, yet the late reward is reported under its ad type. The type
    // therefore has to outlive the pending request.
    const auto given = Events("ad_reward_given");
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0]["type"], static_cast<int>(AdType::UnlockSong));
    const auto closed = Events("ad_reward_close");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0]["isFinish"], false);
}

TEST_F(AdsManagerTest, VideoLoadedDuringTheWaitShowsAfterTheCountdown) {
    IAdsManager::ShowRewardAd(AdType::revive, asker_);
    EXPECT_TRUE(screens_.waitShown);
    EXPECT_EQ(network_.videoLoads, 1);
    Run(1.2);
    network_.videoLoaded = true;
    Run(0.1);
    // The number shown is the remaining time rounded up: 1.8 seconds left at 1.2 shows 2. Once the
    // video is found the countdown jumps to 0, so 1 does not appear.
    EXPECT_EQ(screens_.times, (std::vector<int>{3, 2, 0}));
    EXPECT_EQ(screens_.waitHides, 1);
    EXPECT_EQ(network_.videoShows, 1);
    EXPECT_TRUE(asker_.answers.empty());
    EXPECT_TRUE(screens_.tips.empty());
}

TEST_F(AdsManagerTest, VideoNeverLoadedIsRefusedAfterThreeSecondsOfGameTime) {
    IAdsManager::ShowRewardAd(AdType::revive, asker_);
    Run(2.9);
    EXPECT_TRUE(asker_.answers.empty());
    // Game time is what the wait counts: a held game holds the countdown.
    Time::SetTimeScale(0);
    Run(5);
    EXPECT_TRUE(asker_.answers.empty());
    Time::SetTimeScale(1);
    // Game time is now 2.9 + 0.2 = 3.1 seconds, past the limit; the 5 seconds of the hold added
    // nothing.
    Run(0.2);
    EXPECT_EQ(screens_.times, (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(asker_.answers, (std::vector<Asker::Answer>{{false, AdType::revive}}));
    EXPECT_EQ(screens_.waitHides, 1);
    ASSERT_EQ(screens_.tips.size(), 1u);
    EXPECT_TRUE(screens_.tips[0] == "ad_not_ready" || screens_.tips[0] == "network_error");
    EXPECT_EQ(network_.videoShows, 0);
}

// A second request while one waits answers the first: its asker is not left waiting for good.
TEST_F(AdsManagerTest, NewRequestAnswersThePendingOneFirst) {
    Asker second;
    IAdsManager::ShowRewardAd(AdType::UnlockSong, asker_);
    IAdsManager::ShowRewardAd(AdType::revive, second);
    // The refusal arrives inside the second call, before any frame runs.
    EXPECT_EQ(asker_.answers, (std::vector<Asker::Answer>{{false, AdType::UnlockSong}}));
    network_.videoLoaded = true;
    Run(0.1);
    ads_.RewardedVideoAdRewardedEvent(true);
    EXPECT_EQ(second.answers, (std::vector<Asker::Answer>{{true, AdType::revive}}));
    // The reward goes to the second asker alone; the first keeps its single refusal.
    EXPECT_EQ(asker_.answers.size(), 1u);
}

// A screen destroyed while its video plays is not called back.
TEST_F(AdsManagerTest, AskerGoneMeanwhileIsNotCalled) {
    // Being a component, this asker dies with its object, so it counts through a pointer to a
    // variable of the test that can still be read afterwards.
    struct ScreenAsker : Component, IAdRewarded {
        int* answers = nullptr;
        void OnAdRewarded(bool, AdType) override { ++*answers; }
    };
    int answers = 0;
    GameObject* screen = GameObject::Create("Screen");
    ScreenAsker* asker = screen->AddComponent<ScreenAsker>();
    asker->answers = &answers;
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::UnlockSong, *asker);
    GameObject::Destroy(screen);
    // The frames carry out the destruction before the network's notices arrive.
    Run(0.1);
    ads_.RewardedVideoAdRewardedEvent(true);
    ads_.RewardedVideoAdClosedEvent();
    EXPECT_EQ(answers, 0);
    // The request is still closed when nobody is left to hear the answer.
    EXPECT_FALSE(ads_.HasPendingReward());
}

TEST_F(AdsManagerTest, PreloadLoadsInterstitialThenVideoThenBanner) {
    EXPECT_EQ(network_.interLoads, 0);
    // The steps fall about two seconds apart, at 2, 4 and 6 seconds after the start. The extra 0.2
    // puts each check just past one step and well before the next.
    Run(2.2);
    EXPECT_EQ(network_.interLoads, 1);
    EXPECT_EQ(network_.videoLoads, 0);
    Run(2.0);
    EXPECT_EQ(network_.videoLoads, 1);
    EXPECT_EQ(network_.bannerCreates, 0);
    Run(2.0);
    EXPECT_EQ(network_.bannerCreates, 1);
}

TEST_F(AdsManagerTest, InterstitialWithinThreeSecondsOfARewardedRequestIsSkipped) {
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::UnlockSong, asker_);
    Run(2);
    ads_.ShowInterstitialVideo(AdType::overpage);
    EXPECT_TRUE(network_.interShows.empty());
    // An interstitial inside the gap is dropped before the event that reports it as due, so
    // skipped ones leave no trace in analytics.
    EXPECT_TRUE(Events("ad_inter_shouldshow").empty());
    // Now 3.5 seconds after the rewarded request, so the gap is over.
    Run(1.5);
    ads_.ShowInterstitialVideo(AdType::overpage);
    EXPECT_EQ(network_.interShows, std::vector<AdType>{AdType::overpage});
    const auto asked = Events("ad_inter_shouldshow");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["type"], "overpage");
    // The accepted one starts the gap again.
    Run(1);
    // This is 4.5 seconds after the rewarded request but only 1 after the accepted interstitial,
    // so it is the second gap that stops it.
    ads_.ShowInterstitialVideo(AdType::revive);
    EXPECT_EQ(network_.interShows.size(), 1u);
}

TEST_F(AdsManagerTest, ReviewStateStopsBannersAndInterstitialsButNotVideos) {
    // The fixture's destructor clears this again.
    AuditDataManager::Instance().AuditState = true;
    ads_.ShowInterstitialVideo(AdType::overpage);
    ads_.ShowBanner();
    ads_.cacheBanner();
    EXPECT_TRUE(network_.interShows.empty());
    EXPECT_EQ(network_.bannerShows, 0);
    EXPECT_EQ(network_.bannerCreates, 0);
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::revive, asker_);
    EXPECT_EQ(network_.videoShows, 1);
}

TEST_F(AdsManagerTest, BannerIsShownOnceUntilHidden) {
    ads_.ShowBanner();
    // Repeated calls stop at the manager and do not reach the network; the same holds for hiding.
    // Only a hide in between lets the next show through.
    ads_.ShowBanner();
    EXPECT_EQ(network_.bannerShows, 1);
    EXPECT_TRUE(network_.IsBannerShow);
    ads_.HideBanner();
    ads_.HideBanner();
    EXPECT_EQ(network_.bannerHides, 1);
    ads_.ShowBanner();
    EXPECT_EQ(network_.bannerShows, 2);
    // Disallowing banners makes the status FAILED even though the banner was just shown.
    ads_.allowBanner = false;
    EXPECT_EQ(ads_.GetBannerStatus(), BANNER_STATUS::FAILED);
}

TEST_F(AdsManagerTest, DisplayedAdsAreCountedAndReported) {
    network_.videoLoaded = true;
    IAdsManager::ShowRewardAd(AdType::UnlockSkin, asker_);
    ads_.RewardedAdDisplayedEvent();
    ads_.InterstitialAdShowEvent();
    ads_.InterstitialAdShowEvent();
    // These counts follow the network's display notices: one rewarded video and two interstitials.
    EXPECT_EQ(GameDataManager::UserAdvShowCount(), 1);
    EXPECT_EQ(GameDataManager::UserAdiShowCount(), 2);
    const auto shown = Events("ad_reward_show_success");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]["type"], static_cast<int>(AdType::UnlockSkin));
    const auto users = Events("user_set");
    // Other user_set events, those of the start among them, lack this property, so the search
    // reads a missing one as 0.
    EXPECT_TRUE(std::any_of(users.begin(), users.end(), [](const nlohmann::json& user) {
        return user.value("adiCount", 0) == 2;
    }));
}

TEST_F(AdsManagerTest, PaidImpressionReachesAnalyticsAndRevenue) {
    struct NoFetch : TextFetcher {
        void Fetch(const std::string&, Callback) override {}
    } fetcher;
    const RevenueHelper revenue(fetcher, {.adPlatform = "test"});
    ads_.AdRevenuePaidEvent({.revenue = 0.003,
                             .networkName = "Simulated",
                             .adUnitIdentifier = "unit",
                             .adFormat = "REWARDED",
                             .placement = ""});
    // No frame is run first: the manager passes a paid impression on within the call, to analytics
    // with the format in lower case and to the stored revenue total.
    const auto impressions = Events("ad_impression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["adtype"], "rewarded");
    EXPECT_DOUBLE_EQ(impressions[0]["ad_revenue"].get<double>(), 0.003);
    EXPECT_DOUBLE_EQ(std::stod(Preferences::Current().GetString("Total_Ads_Revenue_005")), 0.003);
}

TEST_F(AdsManagerTest, FullScreenAdHoldsTheGameUntilItCloses) {
    ads_.ToggleGameActivities(false);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ads_.OnApplicationPause(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    ads_.OnApplicationPause(false);
    // The return from the pause is enough to let the game run again; ToggleGameActivities(true) is
    // not called.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace cadence
