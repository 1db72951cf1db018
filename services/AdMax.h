#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/AdMediation.h"
#include "platform/Routine.h"
#include "services/AdMaxType.h"
#include "services/AdNetwork.h"
#include "services/LoadBackoff.h"

namespace cadence {

// The advertisement network over a mediation service: it starts the service, keeps the
// rewarded unit, the interstitial units and the banner loaded (failed loads are retried
// after a growing wait), pauses the game around full-screen advertisements and passes every
// answer on to the advertisement manager (revenue one frame later).
class AdMax : public AdNetwork, private AdMediation::Listener {
public:
    AdMax(AdMediation& service, AdMaxType units);
    ~AdMax() override;
    AdMax(const AdMax&) = delete;
    AdMax& operator=(const AdMax&) = delete;

    bool hasBanner = true;

    void Init() override;
    bool isAdVideoAvailable() override;
    void cacheAdVideo() override;
    void showAdVideo() override { showAdVideo(units_.Rewarded); }
    void showAdVideo(std::string_view adUnit) override;
    bool isInterstitialVideoAvailable() override;
    void cacheInterstitialVideo() override;
    void showInterstitialVideo(AdType type) override;
    void cacheBanner() override;
    void showBanner() override;
    void hideBanner() override;

    const LoadBackoff& rewardBackoff() const { return _retryRewardAttempt; }

private:
    void OnInitialized() override;
    void OnInterstitialLoaded(const std::string& unit) override;
    void OnInterstitialLoadFailed(const std::string& unit, const std::string& error) override;
    void OnInterstitialDisplayFailed(const std::string& unit) override;
    void OnInterstitialDisplayed(const std::string& unit) override;
    void OnInterstitialHidden(const std::string& unit) override;
    void OnInterstitialClicked(const std::string& unit) override;
    void OnRewardedLoaded(const std::string& unit) override;
    void OnRewardedLoadFailed(const std::string& unit, const std::string& error) override;
    void OnRewardedDisplayFailed(const std::string& unit) override;
    void OnRewardedDisplayed(const std::string& unit) override;
    void OnRewardedClicked(const std::string& unit) override;
    void OnRewardedHidden(const std::string& unit) override;
    void OnRewardedReceived(const std::string& unit) override;
    void OnRevenuePaid(const std::string& unit, const AdImpression& impression) override;

    // The units of the interstitial, the secondary one only when it is set.
    bool HasSecondInterstitial() const { return !units_.Interstitial2.empty(); }
    void LoadInterstitial(const std::string& unit);
    // Waits `seconds` of game time (0: the next frame), then loads the unit if it is not ready.
    void DelayLoadInterstitial(std::string unit, double seconds);
    void DelayLoadRewarded(double seconds);
    static Routine AfterWait(double seconds, std::weak_ptr<bool> alive, std::function<void()> then);

    AdMediation& service_;
    AdMaxType units_;
    LoadBackoff _retryRewardAttempt;
    std::map<std::string, LoadBackoff, std::less<>> _retryInterAttempts;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for waits that outlive it
};

}  // namespace cadence
