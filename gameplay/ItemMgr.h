#pragma once

#include "gameplay/GameItemLoad.h"
#include "gameplay/IGameMgr.h"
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
