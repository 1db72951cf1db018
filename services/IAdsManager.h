#pragma once

#include "platform/CurrentImplementation.h"
#include "services/AdType.h"

namespace cadence {

class IAdRewarded;

// What the game asks of the advertisement orchestration. While no manager is registered the
// calls answer as with no manager in the scene: a rewarded request is granted at once, and
// interstitial and banner requests do nothing.
class IAdsManager {
public:
    // A manager holds one for as long as it serves advertisements.
    using Registration = CurrentImplementation<IAdsManager>;

    virtual ~IAdsManager() = default;

    // Shows a rewarded video for `type`; `source` hears the outcome once.
    virtual void ShowRewardAds(AdType type, IAdRewarded& source);
    virtual void ShowInterstitialVideo(AdType /*type*/) {}
    virtual void ShowBanner() {}
    virtual void HideBanner() {}

    // The entry every screen uses for a rewarded video; with a manager, each request is
    // counted in the profile ("AdvShow").
    static void ShowRewardAd(AdType type, IAdRewarded& source);

    // The manager registered last and still alive, else the answers of no manager.
    static IAdsManager& Current() { return Registration::Current(); }
};

}  // namespace cadence
