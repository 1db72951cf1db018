#pragma once

#include "data/OutfitDataManager.h"
#include "platform/Routine.h"

namespace cadence {

// Items: templates under "Game/Item/"; the long item 5000 also has its "...Length" variant.
class ItemDataManager : public OutfitDataManager<ItemDataManager> {
public:
    static std::string TableName() { return "Item"; }
    Routine PreLoadPrefabs();
};

}  // namespace cadence
