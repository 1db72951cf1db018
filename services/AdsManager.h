#pragma once

#include <optional>
#include <string>

#include "platform/AdImpression.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/RoutineRunner.h"
#include "services/AdNetwork.h"
#include "services/AdType.h"
#include "services/IAdsManager.h"

namespace cadence {

class IAdRewarded;

// The one place the game asks for advertisements: rewarded videos (with the countdown while
// one loads, and exactly one answer per request), interstitials at most every 3 s, the banner,
// the game paused while an advertisement covers it, and the analytics events of each step.
// A scene object; while it lives it is the game's IAdsManager.
class AdsManager : public Component, public IAdsManager {
public:
    // Seconds the countdown waits for a rewarded video that is not loaded yet.
    static constexpr double kWaitSeconds = 3;
    // Between two accepted requests no interstitial is shown.
    static constexpr double kInterstitialGap = 3;
    // A video closed this long after its request counts as watched, even without a reward.
    static constexpr double kWatchedSeconds = 10;
    // Between the preload steps.
    static constexpr double kPreloadDelay = 2;

    explicit AdsManager(AdNetwork& network) : mainAdn(&network) {}

    // The manager of the loaded scenes, or null.
    static AdsManager* Instance() { return instance_; }

    AdNetwork* mainAdn;
    AdNetwork* adn = nullptr;  // the network in use: mainAdn
    bool allowBanner = true;
    AdType rewardType = AdType::None;
    AdType interType = AdType::None;
    // Unscaled time of the last accepted rewarded or interstitial request.
    std::optional<double> adsTime;
    bool isRewarded = false;

    void ShowRewardAds(AdType type, IAdRewarded& source) override;
    void ShowInterstitialVideo(AdType type) override;
    void ShowBanner() override;
    void HideBanner() override;
    void cacheBanner();
    BANNER_STATUS GetBannerStatus() const;
    // When none is loaded and `cache`, a load is asked for.
    bool IsAdVideoAvailable(bool cache);
    bool IsAdInterVideoAvailable();
    // Whether a rewarded request still waits for its answer.
    bool HasPendingReward() const { return source_ != nullptr; }

    // What the network tells.
    void RewardedVideoAdLoadedEvent();
    void RewardedVideoAdFailedEvent(const std::string& error);
    void RewardedAdDisplayedEvent();
    void RewardedVideoClickedEvent();
    void RewardedVideoAdRewardedEvent(bool reward);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const std::string& error);
    void InterstitialAdShowEvent();
    void InterstitialAdClickedEvent();
    void InterstitialAdClosedEvent();
    void AdRevenuePaidEvent(const AdImpression& impression);

    // Pauses (false) or resumes (true) the game's sound and time for a full-screen ad.
    void ToggleGameActivities(bool isActive);
    // Coming back from the background resumes the game.
    void OnApplicationPause(bool paused);

protected:
    void Init() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Preload(double delay);
    // The request itself; without `wait` a missing video is answered at once.
    void ShowRewardVideo(bool wait);
    Routine WatingRewardedVideo();
    // Holds the receiver of the request; an engine object is held by handle, so a receiver
    // gone meanwhile is not called.
    void Hold(IAdRewarded& source);
    // The pending request's one answer; nothing when none is pending.
    void Answer(bool rewarded);
    double SinceAdsTime() const;

    IAdRewarded* source_ = nullptr;
    Handle<const Object> sourceObject_;
    bool sourceIsObject_ = false;
    RoutineId waiting_;
    static inline AdsManager* instance_ = nullptr;
    std::optional<Registration> registration_;
};

}  // namespace cadence
