/*
 * Tracks the advertisement click with its type first, then asks the ads manager for the video on
 * the asker's behalf.
 */
#include "screens/outfits/OutfitVideo.h"

#include "data/EventName.h"
#include "screens/round/RoundEvents.h"
#include "services/IAdsManager.h"

namespace cadence {

void OutfitVideo::Request(IAdRewarded& asker) {
    RoundEvents::Track(EventName::ad_reward_click,
                       {{"type", static_cast<int>(AdType::UnlockSkin)}});
    IAdsManager::ShowRewardAd(AdType::UnlockSkin, asker);
}

}  // namespace cadence
