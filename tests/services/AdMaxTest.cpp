/*
 * Drives the ad network adapter through a hand-operated mediation service, with no real ads
 * involved. Start builds the adapter and calls Init, which registers it as the service's listener;
 * each test then plays the service by calling that listener, and reads from the recorded calls
 * what the adapter asked for. Engine frames supply the time for retries and for work put off to
 * the next frame. The backoff rule is also tested alone, and one test joins the adapter to a
 * manager and the revenue total.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/Preferences.h"
#include "platform/Time.h"
#include "services/AdMax.h"
#include "services/LoadBackoff.h"
#include "services/RevenueHelper.h"
#include "tests/services/AdsTestRig.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

TEST(LoadBackoffTest, WaitDoublesFromTwoSecondsUpToAMinuteAndResets) {
    LoadBackoff backoff;
    std::vector<double> waits;
    for (int i = 0; i < 8; ++i)
        waits.push_back(backoff.Failed());
    // The wait is two to the power of the failure count, held at 64 from the sixth failure on: the
    // first gives 2, the third 8, the eighth still 64.
    EXPECT_EQ(waits, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    backoff.Succeeded();
    EXPECT_EQ(backoff.Failed(), 2);
    EXPECT_EQ(LoadBackoff::Delay(0), 1);
}

// A mediation service that answers only when the test says so, recording what it was asked.
struct ManualMediation : AdMediation {
    Listener* listener = nullptr;
    bool initializeAsked = false;
    // The transparent comparison lets contains take a string_view without building a string.
    std::set<std::string, std::less<>> ready;
    std::vector<std::string> loads;  // "rewarded" or the interstitial unit
    std::vector<double> rewardedLoadTimes;
    std::vector<std::string> interShows;
    int rewardedShows = 0;
    int bannerShows = 0;

    void SetListener(Listener* l) override { listener = l; }
    void SetSdkKey(std::string) override {}
    void Initialize() override { initializeAsked = true; }
    void SetMuted(bool) override {}
    bool IsRewardedReady(std::string_view unit) const override { return ready.contains(unit); }
    void LoadRewarded(std::string_view) override {
        loads.emplace_back("rewarded");
        // Game time of each request, from which the retry test works out the waits.
        rewardedLoadTimes.push_back(Time::time());
    }
    void ShowRewarded(std::string_view) override { ++rewardedShows; }
    bool IsInterstitialReady(std::string_view unit) const override { return ready.contains(unit); }
    void LoadInterstitial(std::string_view unit) override { loads.emplace_back(unit); }
    void ShowInterstitial(std::string_view unit, std::string_view) override {
        interShows.emplace_back(unit);
    }
    void CreateBanner(std::string_view, float, float, float, float) override {}
    void ShowBanner(std::string_view) override { ++bannerShows; }
    void HideBanner(std::string_view) override {}
};

AdMaxType Units(std::string secondary) {
    return {.appKey = "key",
            .Rewarded = "rewarded-unit",
            .Interstitial = "inter-1",
            .Interstitial2 = std::move(secondary),
            .Banner = "banner-unit"};
}

class AdMaxTest : public ::testing::Test {
protected:
    void Start(std::string secondary = "inter-2") {
        // The adapter is built here rather than with the fixture so that a test can choose the
        // second unit. It goes on using service_, which is declared before it and so outlives it.
        network_.emplace(service_, Units(std::move(secondary)));
        network_->Init();
    }
    void Run(double seconds, float dt = 0.25f) {
        // The small allowance keeps rounding in the summed frame times from adding a frame, so
        // Run(0.25) is one frame at the default step.
        const double end = Time::time() + seconds - 1e-6;
        while (Time::time() < end)
            engine_.Frames(1, dt);
    }

    test::TestEngine engine_;
    ManualMediation service_;
    std::optional<AdMax> network_;
};

TEST_F(AdMaxTest, FailedVideoLoadsRetryAfterTheBackoff) {
    Start();
    std::vector<double> waits;
    for (int failure = 0; failure < 7; ++failure) {
        const std::size_t loads = service_.rewardedLoadTimes.size();
        const double failedAt = Time::time();
        service_.listener->OnRewardedLoadFailed("rewarded-unit", "No Fill");
        // Frames run until the retry adds an entry. With steps of a quarter second a retry is seen
        // at most that much late, which the tolerance of 0.3 below covers.
        while (service_.rewardedLoadTimes.size() == loads)
            Run(0.25);
        waits.push_back(service_.rewardedLoadTimes.back() - failedAt);
    }
    const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
    ASSERT_EQ(waits.size(), expected.size());
    for (std::size_t i = 0; i < waits.size(); ++i)
        EXPECT_NEAR(waits[i], expected[i], 0.3) << "failure " << i + 1;
    service_.listener->OnRewardedLoaded("rewarded-unit");
    EXPECT_EQ(network_->rewardBackoff().failures(), 0);
}

TEST_F(AdMaxTest, EmptySecondaryInterstitialIsNeverUsed) {
    Start("");
    // With an empty second unit, loading asks for the first one alone, and showing does nothing
    // while that one is not ready.
    network_->cacheInterstitialVideo();
    EXPECT_EQ(service_.loads, std::vector<std::string>{"inter-1"});
    EXPECT_FALSE(network_->isInterstitialVideoAvailable());
    network_->showInterstitialVideo(AdType::overpage);
    EXPECT_TRUE(service_.interShows.empty());
}

TEST_F(AdMaxTest, SecondaryInterstitialShowsWhenThePrimaryIsNotReady) {
    Start();
    service_.ready.insert("inter-2");
    EXPECT_TRUE(network_->isInterstitialVideoAvailable());
    network_->showInterstitialVideo(AdType::overpage);
    EXPECT_EQ(service_.interShows, std::vector<std::string>{"inter-2"});
    // Hidden: the unit loads again on the next frame.
    service_.ready.clear();
    service_.loads.clear();
    service_.listener->OnInterstitialHidden("inter-2");
    // The reload is not asked for inside the hidden notice itself, but by the frame that follows.
    EXPECT_TRUE(service_.loads.empty());
    engine_.Frames(1);
    EXPECT_EQ(service_.loads, std::vector<std::string>{"inter-2"});
}

TEST_F(AdMaxTest, BannerWaitsForTheServiceToStart) {
    Start();
    EXPECT_TRUE(service_.initializeAsked);
    network_->showBanner();
    EXPECT_EQ(service_.bannerShows, 0);
    // Init has only asked the service to start. Until OnInitialized arrives the banner request has
    // no effect, and it is not remembered either: the test has to ask again.
    EXPECT_FALSE(network_->Inited());
    service_.listener->OnInitialized();
    EXPECT_TRUE(network_->Inited());
    network_->showBanner();
    EXPECT_EQ(service_.bannerShows, 1);
}

TEST_F(AdMaxTest, VideoHoldsTheGameAndItsRevenueArrivesAFrameLater) {
    Start();
    // The manager gets a network with no video, so its request stays open. The video is then shown
    // directly on the adapter, whose reward notice must reach the manager and through it the
    // asker.
    test::ScriptedNetwork unused;
    AdsManager& manager = test::AddAdsManager(unused);
    test::Asker asker;
    manager.ShowRewardAds(AdType::revive, asker);  // nothing loaded: the manager waits
    network_->showAdVideo();
    EXPECT_EQ(service_.rewardedShows, 1);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    service_.listener->OnRewardedReceived("rewarded-unit");
    EXPECT_EQ(asker.answers, (std::vector<test::Asker::Answer>{{true, AdType::revive}}));
    service_.listener->OnRewardedHidden("rewarded-unit");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(service_.loads.back(), "rewarded");  // loads the next one at once

    // Drops each request without calling back, so the revenue helper can be built with no network
    // access.
    struct NoFetch : TextFetcher {
        void Fetch(const std::string&, Callback) override {}
    } fetcher;
    const RevenueHelper revenue(fetcher, {.adPlatform = "test"});
    AdImpression paid;
    paid.revenue = 0.004;
    paid.adFormat = "REWARDED";
    // The paid notice only queues the impression: the stored total still reads "0" here and takes
    // the 0.004 during the next frame. The total is kept as text, hence the conversion below.
    service_.listener->OnRevenuePaid("rewarded-unit", paid);
    EXPECT_EQ(Preferences::Current().GetString("Total_Ads_Revenue_005", "0"), "0");
    engine_.Frames(1);
    EXPECT_DOUBLE_EQ(std::stod(Preferences::Current().GetString("Total_Ads_Revenue_005")), 0.004);
}

}  // namespace
}  // namespace cadence
