#pragma once

#include "data/OutfitDataManager.h"

namespace cadence {

// Scenes: no templates to preload.
class SceneDataManager : public OutfitDataManager<SceneDataManager> {
public:
    static std::string TableName() { return "Scene"; }
};

}  // namespace cadence
