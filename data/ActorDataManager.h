#pragma once

#include "data/OutfitDataManager.h"
#include "platform/Routine.h"

namespace cadence {

// Balls: templates under "Game/Actor/".
class ActorDataManager : public OutfitDataManager<ActorDataManager> {
public:
    static std::string TableName() { return "Actor"; }
    Routine PreLoadPrefabs();
};

}  // namespace cadence
