#include "services/IAdsManager.h"

#include "services/IAdRewarded.h"

namespace cadence {
namespace {

IAdsManager g_none;
IAdsManager* g_current = &g_none;

}  // namespace

void IAdsManager::ShowRewardAds(AdType type, IAdRewarded& source) {
    source.OnAdRewarded(true, type);
}

IAdsManager& IAdsManager::Current() {
    return *g_current;
}

void IAdsManager::SetCurrent(IAdsManager* manager) {
    g_current = manager ? manager : &g_none;
}

}  // namespace cadence
