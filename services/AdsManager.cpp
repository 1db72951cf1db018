/*
 * Takes a rewarded request through to its one answer, spaces out interstitials, drives the banner
 * and reports the steps. ShowRewardAds stores the asker and tries to show; with no video ready it
 * asks for a load and runs a countdown, then tries once more or answers false. Once a video is up,
 * the first of the network's reward, close or show-failure events settles the request, because
 * Answer empties source_. adsTime links the two formats: a rewarded request also holds back
 * interstitials. Init must run before the requests, since it sets adn.
 */
#include "services/AdsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "content/AuditDataManager.h"
#include "data/EventName.h"
#include "data/GameDataManager.h"
#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/GameDebug.h"
#include "platform/Time.h"
#include "services/AnalyticDataHelper.h"
#include "services/AnalyticHelper.h"
#include "services/IAdRewarded.h"
#include "services/IAdScreens.h"
#include "services/RevenueHelper.h"

namespace cadence {
namespace {

// While AuditState is set, interstitial and banner requests do nothing; rewarded requests do not
// check it.
bool InReview() {
    return AuditDataManager::Instance().AuditState;
}

// The unsigned char parameter matters: std::tolower is undefined for most negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

nlohmann::json TypeProperty(AdType type) {
    return {{"type", static_cast<int>(type)}};
}

// How a full-screen format on screen is reported and counted.
struct ShownReport {
    EventName product;
    std::string_view reporting;
    AttributionRole attribution;
    int (*count)();
    void (*setCount)(int);
    EventName countProperty;
};
constexpr ShownReport kRewardedShown = {
    EventName::ad_reward_show_success,    "adv_show_success",
    AttributionRole::adv_show_success,    GameDataManager::UserAdvShowCount,
    GameDataManager::SetUserAdvShowCount, EventName::advCount};
constexpr ShownReport kInterstitialShown = {
    EventName::ad_inter_show_success,     "adi_show_success",
    AttributionRole::adi_show_success,    GameDataManager::UserAdiShowCount,
    GameDataManager::SetUserAdiShowCount, EventName::adiCount};

void ReportShown(const ShownReport& report, AdType type) {
    AnalyticDataHelper::Track(report.product, TypeProperty(type));
    AnalyticHelper::TrackEvent(report.reporting, {{"type", static_cast<int>(type)}});
    AnalyticHelper::TrackAttributionEvent(report.attribution);
    // The count includes the show being reported: a stored 4 is saved and sent as 5.
    const int count = report.count() + 1;
    report.setCount(count);
    AnalyticDataHelper::UserSet(report.countProperty, count);
}

}  // namespace

void AdsManager::Init() {
    // Set at once, so a request before the first frame finds the network.
    adn = mainAdn;
    instance_ = this;
    registration_.emplace(*this);
}

void AdsManager::OnDestroy() {
    registration_.reset();
    if (instance_ == this) instance_ = nullptr;
}

void AdsManager::Start() {
    adn->Init();
    RoutineRunner::Current().Start(Preload(kPreloadDelay), this);
}

// With a delay of 2 the interstitial load comes about 2.1 s after the network has started and the
// rewarded load at 4.1 s. The banner follows at 6.1 s, or at 4.1 s when a video was ready at the
// 2.1 s check.
Routine AdsManager::Preload(double delay) {
    const Until inited{[this] { return adn->Inited(); }};
    co_await inited;
    co_await Seconds{0.1};
    co_await Seconds{delay};
    adn->cacheInterstitialVideo();
    const bool hadVideo = adn->isAdVideoAvailable();
    co_await Seconds{delay};
    if (!hadVideo) {
        adn->cacheAdVideo();
        co_await Seconds{delay};
    }
    cacheBanner();
}

double AdsManager::SinceAdsTime() const {
    // With no request yet the result is infinite, so the first interstitial passes the gap test.
    // Unscaled time is used because the time scale is 0 while an advertisement covers the game.
    return adsTime ? Time::unscaledTime() - *adsTime : std::numeric_limits<double>::infinity();
}

void AdsManager::ShowRewardAds(AdType type, IAdRewarded& source) {
    // A request still waiting gives way to this one, but it is answered first: its asker
    // would otherwise wait for good (behind its input blocker).
    if (source_) {
        GameDebug::LogWarning("[AdManager] a rewarded request replaces one still pending");
        // Runs before rewardType changes, so the replaced asker is told its own type.
        Answer(false);
    }
    if (waiting_) {
        // Left running, the old countdown would end in a ShowRewardVideo call of its own for the
        // new request.
        RoutineRunner::Current().Stop(waiting_);
        waiting_ = {};
    }
    adsTime = Time::unscaledTime();
    Hold(source);
    rewardType = type;
    ShowRewardVideo(true);
}

// The flag is needed because an empty handle alone cannot tell an asker that is no engine object
// from one that was destroyed. An asker that is no Object is held by bare pointer and must live
// until it is answered.
void AdsManager::Hold(IAdRewarded& source) {
    source_ = &source;
    const auto* object = dynamic_cast<const Object*>(&source);
    sourceIsObject_ = object != nullptr;
    sourceObject_ = object;
}

void AdsManager::Answer(bool rewarded) {
    // source_ is emptied before the call, so the asker may start a new request from OnAdRewarded
    // without losing it, and a later event finds nobody to answer.
    IAdRewarded* source = std::exchange(source_, nullptr);
    if (!source) return;
    if (sourceIsObject_ && !sourceObject_) {
        GameDebug::LogWarning("[AdManager] the asker of the rewarded video is gone");
        return;
    }
    source->OnAdRewarded(rewarded, rewardType);
}

// Runs at most twice for a request: with wait true it may start the countdown, which calls it
// again with false, so the second try ends in a show or an answer.
void AdsManager::ShowRewardVideo(bool wait) {
    if (adn->isAdVideoAvailable()) {
        isRewarded = false;
        adn->showAdVideo();
        return;
    }
    adn->cacheAdVideo();
    if (wait) {
        IAdScreens::Current().ShowWaitAd();
        waiting_ = RoutineRunner::Current().Start(WatingRewardedVideo(), this);
        return;
    }
    Answer(false);
    const bool online = Device::InternetReachability() != NetworkReachability::NotReachable;
    IAdScreens::Current().ShowTip(online ? "ad_not_ready" : "network_error");
}

Routine AdsManager::WatingRewardedVideo() {
    IAdScreens& screens = IAdScreens::Current();
    screens.SetWaitAdTime(static_cast<int>(kWaitSeconds));
    double timer = 0;
    while (timer < kWaitSeconds) {
        timer += Time::deltaTime();
        if (adn->isAdVideoAvailable()) break;
        // Counts down 3, 2, 1: a timer of 0.5 gives floor(3.5) = 3 and one of 2.5 gives floor(1.5)
        // = 1.
        screens.SetWaitAdTime(static_cast<int>(std::floor(kWaitSeconds + 1 - timer)));
        co_await NextFrame{};
    }
    IAdScreens::Current().SetWaitAdTime(0);
    co_await NextFrame{};
    // Cleared before the last try: an asker answered there may send a new request, which would
    // otherwise stop this routine while it is still running.
    waiting_ = {};
    IAdScreens::Current().HideWaitAd();
    ShowRewardVideo(false);
}

void AdsManager::ShowInterstitialVideo(AdType type) {
    if (InReview()) return;
    GameDebug::Log("[AdManager] ShowInterstitialVideo time {0}", SinceAdsTime());
    interType = type;
    // Counted from the last accepted request of either format: after one at 10 s, a request at 13
    // s is still refused and one at 13.1 s passes. The time is taken even when no interstitial
    // turns out to be ready.
    if (SinceAdsTime() <= kInterstitialGap) return;
    adsTime = Time::unscaledTime();
    AnalyticDataHelper::Track(EventName::ad_inter_shouldshow, {{"type", ToString(type)}});
    if (adn->isInterstitialVideoAvailable()) adn->showInterstitialVideo(type);
}

void AdsManager::ShowBanner() {
    if (InReview()) return;
    if (!adn->IsBannerShow && allowBanner && adn->bannerStatus != BANNER_STATUS::FAILED) {
        adn->showBanner();
        adn->IsBannerShow = true;
    }
}

void AdsManager::HideBanner() {
    if (InReview()) return;
    if (adn->IsBannerShow && allowBanner && adn->bannerStatus != BANNER_STATUS::FAILED) {
        adn->IsBannerShow = false;
        adn->hideBanner();
    }
}

void AdsManager::cacheBanner() {
    if (!InReview() && allowBanner) adn->cacheBanner();
}

BANNER_STATUS AdsManager::GetBannerStatus() const {
    if (!allowBanner) return BANNER_STATUS::FAILED;
    return adn->bannerStatus;
}

bool AdsManager::IsAdVideoAvailable(bool cache) {
    if (adn->isAdVideoAvailable()) return true;
    if (cache) adn->cacheAdVideo();
    return false;
}

bool AdsManager::IsAdInterVideoAvailable() {
    return adn->isInterstitialVideoAvailable();
}

void AdsManager::RewardedVideoAdLoadedEvent() {
    AnalyticDataHelper::Track(EventName::ad_reward_request_success);
}

void AdsManager::RewardedVideoAdFailedEvent(const std::string& error) {
    // A failed load does not answer the request; the countdown goes on, and a retry may still
    // bring a video in time.
    AnalyticDataHelper::Track(EventName::ad_reward_request_fail, {{"errorMessage", error}});
}

void AdsManager::RewardedAdDisplayedEvent() {
    ReportShown(kRewardedShown, rewardType);
}

void AdsManager::RewardedVideoClickedEvent() {
    AnalyticDataHelper::Track(EventName::ad_reward_click, TypeProperty(rewardType));
}

void AdsManager::RewardedVideoAdRewardedEvent(bool reward) {
    isRewarded = reward;
    Answer(reward);
    if (reward) AnalyticDataHelper::Track(EventName::ad_reward_given, TypeProperty(rewardType));
}

void AdsManager::RewardedVideoAdClosedEvent() {
    GameDebug::Log("[AdManager] RewardedVideoAdClosedEvent {0}", isRewarded);
    // The time runs from the request, countdown included: without a reward event, a video closed
    // 12 s after it counts as watched and one closed after 8 s does not.
    if (!isRewarded && SinceAdsTime() > kWatchedSeconds) isRewarded = true;
    Answer(isRewarded);
    AnalyticDataHelper::Track(EventName::ad_reward_close, {{"isFinish", isRewarded}});
}

void AdsManager::RewardedVideoAdShowFailedEvent(const std::string& error) {
    GameDebug::Log("[AdManager] RewardedVideoAdShowFailedEvent {0}", error);
    Answer(false);
}

void AdsManager::InterstitialAdReadyEvent() {
    AnalyticDataHelper::Track(EventName::ad_inter_request_success);
}

void AdsManager::InterstitialAdLoadFailedEvent(const std::string& error) {
    AnalyticDataHelper::Track(EventName::ad_inter_request_fail, {{"errorMessage", error}});
}

void AdsManager::InterstitialAdShowEvent() {
    ReportShown(kInterstitialShown, interType);
}

void AdsManager::InterstitialAdClickedEvent() {
    GameDebug::Log("[AdManager] InterstitialAdClickedEvent");
}

void AdsManager::InterstitialAdClosedEvent() {
    GameDebug::Log("[AdManager] InterstitialAdClosedEvent");
}

void AdsManager::AdRevenuePaidEvent(const AdImpression& impression) {
    AnalyticHelper::TrackAttributionEvent(AttributionRole::ad_impression);
    AnalyticDataHelper::Track(EventName::ad_impression, {{"adtype", Lower(impression.adFormat)},
                                                         {"ad_revenue", impression.revenue}});
    RevenueHelper::ReportRevenue(impression);
}

void AdsManager::ToggleGameActivities(bool isActive) {
    if (Audio::HasCurrent()) {
        Audio& audio = Audio::Current();
        GameDebug::Log("[AdManager] ToggleGameActivities {0}",
                       audio.WithMixer([](Mixer& mixer) { return mixer.paused(); }));
        audio.WithMixer([isActive](Mixer& mixer) { mixer.SetPaused(!isActive); });
    }
    Time::SetTimeScale(isActive ? 1.0f : 0.0f);
}

void AdsManager::OnApplicationPause(bool paused) {
    // Going to the background changes nothing here; only the return sets sound and time running.
    if (!paused) ToggleGameActivities(true);
    GameDebug::Log("[AdManager] OnApplicationPause {0}", paused);
}

}  // namespace cadence
