/*
 * Forwards each call to two separate loaders, one fed with item notes and the other with barrier
 * notes.
 */
#include "gameplay/items/ItemMgr.h"

#include "gameplay/round/RoundContext.h"

namespace cadence {

Routine ItemMgr::Load() {
    const IScene::SceneParam& param = round->level();
    // Fresh loaders keep a repeated Load from carrying over entries of the previous one.
    itemLoad = {};
    barrierLoad = {};
    itemLoad.Load(*round, param.ItemNoteDatas, 7, 5);
    barrierLoad.Load(*round, param.BarrierNoteDatas, 7, 5);
    ChangeModel();
    co_return;
}

void ItemMgr::ItemUpdate(float deltaTime) {
    itemLoad.UpdateItem(deltaTime);
    barrierLoad.UpdateItem(deltaTime);
}

void ItemMgr::Revive() {
    itemLoad.Revive();
    barrierLoad.Revive();
}

void ItemMgr::ChangeModel() {
    itemLoad.ChangeModel();
    barrierLoad.ChangeModel();
}

}  // namespace cadence
