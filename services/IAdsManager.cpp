/*
 * Routes a rewarded-video request to the registered manager after counting it in the profile; with
 * none registered, the reward is granted at once and nothing is counted.
 */
#include "services/IAdsManager.h"

#include "data/DataManager.h"
#include "platform/GameDebug.h"
#include "services/IAdRewarded.h"

namespace cadence {
void IAdsManager::ShowRewardAds(AdType type, IAdRewarded& source) {
    source.OnAdRewarded(true, type);
}

void IAdsManager::ShowRewardAd(AdType type, IAdRewarded& source) {
    if (Registration::HasCurrent()) {
        GameDebug::Log("AdManager ShowRewardAd ");
        DataManager::SetAdvShow(DataManager::AdvShow() + 1);
    }
    Current().ShowRewardAds(type, source);
}

}  // namespace cadence
