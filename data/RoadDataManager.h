#pragma once

#include "data/OutfitDataManager.h"
#include "platform/Routine.h"

namespace cadence {

// Roads: tile templates under "Game/Road/", then the long-road variants "RoadLength<n>"
// where n = Id - 1999.
class RoadDataManager : public OutfitDataManager<RoadDataManager> {
public:
    static std::string TableName() { return "Road"; }
    Routine PreLoadPrefabs();
};

}  // namespace cadence
