/*
 * Drives one mediation service for the advertisement manager: requests go down by unit id, and the
 * service's listener calls come back here and are passed on to AdsManager::Instance(). Init makes
 * this object the listener, and OnInitialized then opens the way for showing the banner. Closing
 * an advertisement or failing to show it asks for the next load, while a failed load waits as its
 * LoadBackoff says, one for each interstitial unit and one for the rewarded unit. Full-screen
 * shows pause the game, and the hidden and failure calls resume it.
 */
#include "services/AdMax.h"

#include "data/EventName.h"
#include "platform/GameDebug.h"
#include "platform/RoutineRunner.h"
#include "services/AdsEventExecutor.h"
#include "services/AdsManager.h"
#include "services/AnalyticDataHelper.h"

namespace cadence {
namespace {

// The manager the answers go to; none (a test, the end of the run): they are dropped.
template <class F>
void Tell(F&& tell) {
    if (AdsManager* manager = AdsManager::Instance()) tell(*manager);
}

void ResumeGame() {
    Tell([](AdsManager& manager) { manager.ToggleGameActivities(true); });
}

void PauseGame() {
    Tell([](AdsManager& manager) { manager.ToggleGameActivities(false); });
}

}  // namespace

AdMax::AdMax(AdMediation& service, AdMaxType units) : service_(service), units_(std::move(units)) {}

AdMax::~AdMax() {
    // The service is held by reference and may outlive this object; without this it would go on
    // calling a destroyed listener.
    service_.SetListener(nullptr);
}

void AdMax::Init() {
    if (initialized) {
        GameDebug::Log("[AdManager] AdMax is already initialised");
        return;
    }
    // The listener is set before Initialize, so a service that answers at once still reaches
    // OnInitialized.
    service_.SetListener(this);
    service_.SetSdkKey(units_.appKey);
    service_.Initialize();
    _retryInterAttempts.clear();
    _retryInterAttempts[units_.Interstitial] = {};
    if (HasSecondInterstitial()) _retryInterAttempts[units_.Interstitial2] = {};
    service_.SetMuted(true);
}

// Being static, it touches no member; its arguments live in the coroutine's frame, so the wait can
// outlast the AdMax that started it.
Routine AdMax::AfterWait(double seconds, std::weak_ptr<bool> alive, std::function<void()> then) {
    if (seconds > 0)
        co_await Seconds{seconds};
    else
        co_await NextFrame{};
    // alive_ goes away with its AdMax, and the callbacks hold a bare this, so the check has to
    // come after the wait and right before the call.
    if (!alive.expired()) then();
}

bool AdMax::isAdVideoAvailable() {
    const bool ready = service_.IsRewardedReady(units_.Rewarded);
    GameDebug::Log("[AdManager] isAdVideoAvailable {0}", ready);
    return ready;
}

void AdMax::cacheAdVideo() {
    service_.LoadRewarded(units_.Rewarded);
    AnalyticDataHelper::Track(EventName::ad_reward_request);
}

void AdMax::showAdVideo(std::string_view adUnit) {
    // Only one rewarded unit exists: whatever is asked for, that one shows.
    GameDebug::Log("[AdManager] showAdVideo {0}", adUnit);
    // Paused before the show call, so a display failure reported from inside that call resumes the
    // game last.
    PauseGame();
    service_.ShowRewarded(units_.Rewarded);
}

void AdMax::DelayLoadRewarded(double seconds) {
    RoutineRunner::Current().Start(AfterWait(seconds, alive_, [this] { cacheAdVideo(); }));
}

bool AdMax::isInterstitialVideoAvailable() {
    if (service_.IsInterstitialReady(units_.Interstitial)) return true;
    return HasSecondInterstitial() && service_.IsInterstitialReady(units_.Interstitial2);
}

void AdMax::LoadInterstitial(const std::string& unit) {
    if (service_.IsInterstitialReady(unit)) return;
    service_.LoadInterstitial(unit);
    AnalyticDataHelper::Track(EventName::ad_inter_request);
    GameDebug::Log("[AdManager] LoadInterstitial {0}", unit);
}

void AdMax::cacheInterstitialVideo() {
    LoadInterstitial(units_.Interstitial);
    if (HasSecondInterstitial()) LoadInterstitial(units_.Interstitial2);
}

void AdMax::showInterstitialVideo(AdType type) {
    const std::string_view placement = ToString(type);
    if (service_.IsInterstitialReady(units_.Interstitial)) {
        GameDebug::Log("[AdManager] showInterstitialVideo {0}", units_.Interstitial);
        service_.ShowInterstitial(units_.Interstitial, placement);
    } else if (HasSecondInterstitial() && service_.IsInterstitialReady(units_.Interstitial2)) {
        GameDebug::Log("[AdManager] showInterstitialVideo {0}", units_.Interstitial2);
        service_.ShowInterstitial(units_.Interstitial2, placement);
    }
    PauseGame();
}

// The unit is copied, because the listener's reference may be gone when the wait ends.
// LoadInterstitial checks readiness again then, so a unit loaded meanwhile is not requested once
// more.
void AdMax::DelayLoadInterstitial(std::string unit, double seconds) {
    RoutineRunner::Current().Start(AfterWait(seconds, alive_, [this, unit, seconds] {
        LoadInterstitial(unit);
        GameDebug::Log("[AdManager] DelayLoadInterstitial {0} Wait Time {1}", unit, seconds);
    }));
}

void AdMax::cacheBanner() {
    if (hasBanner) service_.CreateBanner(units_.Banner, 0, 0, 0, 0);
}

void AdMax::showBanner() {
    if (!hasBanner || !initialized) return;
    service_.ShowBanner(units_.Banner);
    GameDebug::Log("[AdManager] showBanner");
}

void AdMax::hideBanner() {
    if (!hasBanner || !initialized) return;
    service_.HideBanner(units_.Banner);
    GameDebug::Log("[AdManager] hideBanner");
}

void AdMax::OnInitialized() {
    initialized = true;
    AnalyticDataHelper::Track(EventName::ad_mediation_init_success);
}

void AdMax::OnInterstitialLoaded(const std::string& unit) {
    if (const auto it = _retryInterAttempts.find(unit); it != _retryInterAttempts.end())
        it->second.Succeeded();
    Tell([](AdsManager& manager) { manager.InterstitialAdReadyEvent(); });
}

void AdMax::OnInterstitialLoadFailed(const std::string& unit, const std::string& error) {
    Tell([&error](AdsManager& manager) { manager.InterstitialAdLoadFailedEvent(error); });
    const auto it = _retryInterAttempts.find(unit);
    // Failed() gives the wait before this unit's retry; a unit that Init did not enter in the map
    // has no count and takes LoadBackoff::Delay(0).
    DelayLoadInterstitial(
        unit, it != _retryInterAttempts.end() ? it->second.Failed() : LoadBackoff::Delay(0));
    ResumeGame();
}

void AdMax::OnInterstitialDisplayFailed(const std::string& unit) {
    ResumeGame();
    // A wait of 0 moves the reload to the next frame, out of the service's own callback.
    DelayLoadInterstitial(unit, 0);
}

void AdMax::OnInterstitialDisplayed(const std::string& /*unit*/) {
    Tell([](AdsManager& manager) { manager.InterstitialAdShowEvent(); });
}

void AdMax::OnInterstitialHidden(const std::string& unit) {
    ResumeGame();
    Tell([](AdsManager& manager) { manager.InterstitialAdClosedEvent(); });
    DelayLoadInterstitial(unit, 0);
}

void AdMax::OnInterstitialClicked(const std::string& /*unit*/) {
    Tell([](AdsManager& manager) { manager.InterstitialAdClickedEvent(); });
}

void AdMax::OnRewardedLoaded(const std::string& /*unit*/) {
    _retryRewardAttempt.Succeeded();
    Tell([](AdsManager& manager) { manager.RewardedVideoAdLoadedEvent(); });
}

void AdMax::OnRewardedLoadFailed(const std::string& /*unit*/, const std::string& error) {
    DelayLoadRewarded(_retryRewardAttempt.Failed());
    ResumeGame();
    Tell([&error](AdsManager& manager) { manager.RewardedVideoAdFailedEvent(error); });
}

void AdMax::OnRewardedDisplayFailed(const std::string& unit) {
    cacheAdVideo();
    ResumeGame();
    Tell([&unit](AdsManager& manager) { manager.RewardedVideoAdShowFailedEvent(unit); });
}

void AdMax::OnRewardedDisplayed(const std::string& /*unit*/) {
    Tell([](AdsManager& manager) { manager.RewardedAdDisplayedEvent(); });
}

void AdMax::OnRewardedClicked(const std::string& /*unit*/) {
    Tell([](AdsManager& manager) { manager.RewardedVideoClickedEvent(); });
}

void AdMax::OnRewardedHidden(const std::string& /*unit*/) {
    cacheAdVideo();
    // Resumed before the manager is told, so an asker answered from the close event runs with the
    // time scale back at 1.
    ResumeGame();
    Tell([](AdsManager& manager) { manager.RewardedVideoAdClosedEvent(); });
}

void AdMax::OnRewardedReceived(const std::string& /*unit*/) {
    // This answers the pending request; when OnRewardedHidden follows, the manager finds none
    // pending and does not answer twice.
    Tell([](AdsManager& manager) { manager.RewardedVideoAdRewardedEvent(true); });
}

void AdMax::OnRevenuePaid(const std::string& /*unit*/, const AdImpression& impression) {
    GameDebug::Log("[AdManager] OnAdRevenuePaidEvent");
    // The impression is copied, since the reference need not last until the next frame. The lambda
    // holds no this, so it needs no alive_ check, and Tell looks for the manager only when it
    // runs.
    AdsEventExecutor::ExecuteInUpdate([impression] {
        Tell([&impression](AdsManager& manager) { manager.AdRevenuePaidEvent(impression); });
    });
}

}  // namespace cadence
