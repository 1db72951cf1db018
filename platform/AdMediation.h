#pragma once

#include <string>
#include <string_view>

#include "platform/AdImpression.h"

namespace cadence {

// An advertisement mediation service: it loads and shows rewarded videos, interstitials and
// a banner, each keyed by its unit id, and answers through the listener on the frame loop
// (never from inside the call that caused the answer).
class AdMediation {
public:
    // The service's answers. Every method has a default that ignores it.
    class Listener {
    public:
        virtual void OnInitialized() {}
        virtual void OnInterstitialLoaded(const std::string& /*unit*/) {}
        virtual void OnInterstitialLoadFailed(const std::string& /*unit*/,
                                              const std::string& /*error*/) {}
        virtual void OnInterstitialDisplayFailed(const std::string& /*unit*/) {}
        virtual void OnInterstitialDisplayed(const std::string& /*unit*/) {}
        virtual void OnInterstitialHidden(const std::string& /*unit*/) {}
        virtual void OnInterstitialClicked(const std::string& /*unit*/) {}
        virtual void OnRewardedLoaded(const std::string& /*unit*/) {}
        virtual void OnRewardedLoadFailed(const std::string& /*unit*/,
                                          const std::string& /*error*/) {}
        virtual void OnRewardedDisplayFailed(const std::string& /*unit*/) {}
        virtual void OnRewardedDisplayed(const std::string& /*unit*/) {}
        virtual void OnRewardedClicked(const std::string& /*unit*/) {}
        virtual void OnRewardedHidden(const std::string& /*unit*/) {}
        virtual void OnRewardedReceived(const std::string& /*unit*/) {}
        virtual void OnRevenuePaid(const std::string& /*unit*/,
                                   const AdImpression& /*impression*/) {}

    protected:
        ~Listener() = default;
    };

    virtual ~AdMediation() = default;

    // Where the answers go; null drops them. Set it before Initialize.
    virtual void SetListener(Listener* listener) = 0;
    // The account key; kept by the service, never shown.
    virtual void SetSdkKey(std::string key) = 0;
    // Starts the service; OnInitialized follows once it is ready.
    virtual void Initialize() = 0;
    virtual void SetMuted(bool muted) = 0;

    virtual bool IsRewardedReady(std::string_view unit) const = 0;
    virtual void LoadRewarded(std::string_view unit) = 0;
    virtual void ShowRewarded(std::string_view unit) = 0;

    virtual bool IsInterstitialReady(std::string_view unit) const = 0;
    virtual void LoadInterstitial(std::string_view unit) = 0;
    // `placement` names the request in the service's reports.
    virtual void ShowInterstitial(std::string_view unit, std::string_view placement) = 0;

    // A banner at the bottom centre of the screen, with this background colour.
    virtual void CreateBanner(std::string_view unit, float r, float g, float b, float a) = 0;
    virtual void ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;
};

}  // namespace cadence
