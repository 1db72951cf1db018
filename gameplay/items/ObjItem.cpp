/*
 * Dresses an item when it is created and strips it again before it returns to the pool. Create
 * adds the arrow and starts the slide, Hit adds the collect effect, and Recycle undoes all three
 * before calling the base.
 */
#include "gameplay/items/ObjItem.h"

#include "data/DataManager.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/road/LeftRightMove.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

constexpr int kSlidingItem = 3;
constexpr int kLastArrow = 9;

}  // namespace

LeftRightMove* ObjItem::move() const {
    return gameObject().GetComponent<LeftRightMove>();
}

void ObjItem::Create() {
    // ArrowIndex is shared by the items: at 9 an arrow is still given and the index becomes 10,
    // which ends them.
    if (DataManager::OpenSettlementCount() == 0 && DataManager::ArrowIndex <= kLastArrow) {
        箭头 = GameEffects::SpawnOn(*round, GameEffects::kArrow, gameObject());
        ++DataManager::ArrowIndex;
    }
    if (nodeData->IsHit == kSlidingItem)
        if (LeftRightMove* slider = move()) slider->SetMovePoint(nodeData->StartTime, *round);
}

void ObjItem::Hit() {
    // The effect hangs on the carrier, not on this item, so Recycle has to return it separately.
    if (GameObject* carrier = round->carrier())
        Effect = GameEffects::SpawnOn(*round, GameEffects::kItem, *carrier);
    IObjGame::Hit();
}

void ObjItem::Recycle() {
    // Otherwise a reused item could go on sliding along its old path.
    if (nodeData->IsHit == kSlidingItem)
        if (LeftRightMove* slider = move()) slider->SetEnabled(false);
    GameEffects::Recycle(Effect);
    // Before the item itself, or the arrow would be parked inside it.
    GameEffects::Recycle(箭头);
    isInit = false;
    IObjGame::Recycle();
}

}  // namespace cadence
