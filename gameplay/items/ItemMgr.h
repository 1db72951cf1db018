#pragma once

#include "gameplay/level/GameItemLoad.h"
#include "gameplay/round/IGameMgr.h"
#include "platform/MonoSingleton.h"

namespace cadence {

// Streams and judges the items and the barriers of the level.
class ItemMgr : public MonoSingleton<ItemMgr>, public IGameMgr {
public:
    GameItemLoad itemLoad;
    GameItemLoad barrierLoad;

    Routine Load() override;
    void ItemUpdate(float deltaTime);
    void Revive();
    void ChangeModel();
};

}  // namespace cadence
