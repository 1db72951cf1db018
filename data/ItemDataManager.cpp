/*
 * Gathers a template path and a target address for each item, then waits for PreloadTemplates to
 * handle them together.
 */
#include "data/ItemDataManager.h"

#include "data/TemplatePreload.h"

namespace cadence {

Routine ItemDataManager::PreLoadPrefabs() {
    std::vector<TemplateSlot> slots;
    for (ActorData& a : mItemArray) {
        // The slots hold addresses inside mItemArray, so the array must not grow or move while
        // they are in use.
        slots.push_back({"Game/Item/" + a.Model, &a.resObj});
        if (a.Id == 5000) slots.push_back({"Game/Item/" + a.Model + "Length", &a.resObjLength});
    }
    co_await PreloadTemplates(std::move(slots));
}

}  // namespace cadence
