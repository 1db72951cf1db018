/*
 * Gathers every tile slot, then every length slot (Id 2000 gives "RoadLength1"), and awaits them
 * as one batch. The slots point into mItemArray, so its rows must not move meanwhile.
 */
#include "data/RoadDataManager.h"

#include "data/TemplatePreload.h"

namespace cadence {

Routine RoadDataManager::PreLoadPrefabs() {
    std::vector<TemplateSlot> slots;
    for (ActorData& a : mItemArray)
        slots.push_back({"Game/Road/" + a.Model, &a.resObj});
    for (ActorData& a : mItemArray)
        slots.push_back({"Game/Road/RoadLength" + std::to_string(a.Id - 1999), &a.resObjLength});
    co_await PreloadTemplates(std::move(slots));
}

}  // namespace cadence
