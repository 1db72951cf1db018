/*
 * Judges the barrier by sideways distance alone and, on a hit, ends the round while the barrier
 * itself stays. The crash effect sits on the carrier, so its handle is kept for Recycle to return.
 */
#include "gameplay/items/ObjItemBarrier.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/chart/RoadLayout.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

bool ObjItemBarrier::IsRange() {
    // Both bounds are strict: an offset of exactly kBarrierRange to either side is out of reach.
    const float d = round->CarrierPosition().x - transform().localPosition().x;
    return -road::kBarrierRange < d && d < road::kBarrierRange;
}

void ObjItemBarrier::Hit() {
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    round->Die(nodeData);
    if (GameObject* carrier = round->carrier())
        Effect = GameEffects::SpawnOn(*round, GameEffects::kBarrier, *carrier);
    IGameMusic::Current().PlayShot("撞击音效");
    // The barrier stays; the ball is hidden until the revive.
    if (Player* ball = round->ball()) ball->gameObject().SetActive(false);
}

void ObjItemBarrier::Recycle() {
    GameEffects::Recycle(Effect);
    IObjGame::Recycle();
}

}  // namespace cadence
