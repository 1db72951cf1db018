/*
 * Awaits each table's own preload routine before starting the next, so balls come first, then
 * roads, then items.
 */
#include "data/OutfitPreload.h"

#include "data/ActorDataManager.h"
#include "data/ItemDataManager.h"
#include "data/RoadDataManager.h"

namespace cadence {

Routine PreloadOutfitTemplates() {
    co_await ActorDataManager::Instance().PreLoadPrefabs();
    co_await RoadDataManager::Instance().PreLoadPrefabs();
    co_await ItemDataManager::Instance().PreLoadPrefabs();
}

}  // namespace cadence
