/*
 * Preloads the ball templates; slots point into mItemArray, so its rows must not move during the
 * await.
 */
#include "data/ActorDataManager.h"

#include "data/TemplatePreload.h"

namespace cadence {

Routine ActorDataManager::PreLoadPrefabs() {
    std::vector<TemplateSlot> slots;
    for (ActorData& a : mItemArray)
        slots.push_back({"Game/Actor/" + a.Model, &a.resObj});
    co_await PreloadTemplates(std::move(slots));
}

}  // namespace cadence
