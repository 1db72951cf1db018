#include "services/IAdsManager.h"

#include "services/IAdRewarded.h"

namespace cadence {
void IAdsManager::ShowRewardAds(AdType type, IAdRewarded& source) {
    source.OnAdRewarded(true, type);
}

}  // namespace cadence
