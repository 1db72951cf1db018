#pragma once

#include <string_view>

#include "services/AdType.h"
#include "services/BannerStatus.h"

namespace cadence {

// An advertisement network as the advertisement manager sees it. The base answers as a
// network with nothing to show: no video, interstitials said to be ready, no banner.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Whether the banner is meant to be on screen; kept by the advertisement manager.
    bool IsBannerShow = false;
    BANNER_STATUS bannerStatus = BANNER_STATUS::LOADING;

    // The network finished starting.
    bool Inited() const { return initialized; }

    virtual void Init() {}
    virtual bool isAdVideoAvailable() { return false; }
    virtual void cacheAdVideo() {}
    virtual void showAdVideo() {}
    virtual void showAdVideo(std::string_view /*adUnit*/) {}
    virtual bool isInterstitialVideoAvailable() { return true; }
    virtual void cacheInterstitialVideo() {}
    virtual void showInterstitialVideo(AdType /*type*/) {}
    virtual void cacheBanner() {}
    virtual void showBanner() {}
    virtual void hideBanner() {}

protected:
    bool initialized = false;
};

}  // namespace cadence
