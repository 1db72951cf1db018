/*
 * Judges an item by its sideways distance from the carrier, and leaves the outcome to the virtual
 * Hit.
 */
#include "gameplay/items/IObjItem.h"

#include "gameplay/chart/RoadLayout.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

constexpr int kBarrier = 5;

}  // namespace

bool IObjItem::IsRange() {
    const float d = round->CarrierPosition().x - transform().localPosition().x;
    // Both bounds are strict, so an item exactly at the range is out of it.
    return -road::kItemRange < d && d < road::kItemRange;
}

void IObjItem::PublicHit() {
    if (!gameObject().activeInHierarchy()) return;
    // A barrier in range still runs Hit; just the HUD feedback is left out.
    const bool barrier = nodeData->IsHit == kBarrier;
    if (IsRange()) {
        Hit();
        if (!barrier) IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
    } else if (!barrier) {
        IGameScreens::Current().PlayHitEff(ERoadResult::eGood);
    }
}

}  // namespace cadence
