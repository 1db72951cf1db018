#pragma once

#include "services/AdType.h"

namespace cadence {

class IAdRewarded;

// What the game asks of the advertisement orchestration. Until a manager is installed the
// calls answer as with no manager in the scene: a rewarded request is granted at once, and
// interstitial and banner requests do nothing.
class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    // Shows a rewarded video for `type`; `source` hears the outcome once.
    virtual void ShowRewardAds(AdType type, IAdRewarded& source);
    virtual void ShowInterstitialVideo(AdType /*type*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    // The entry every screen uses for a rewarded video.
    static void ShowRewardAd(AdType type, IAdRewarded& source) {
        Current().ShowRewardAds(type, source);
    }

    static IAdsManager& Current();
    // Installs the manager (null: back to none). The caller keeps ownership.
    static void SetCurrent(IAdsManager* manager);
};

}  // namespace cadence
