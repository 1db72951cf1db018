#include "gameplay/items/ObjItemBarrier.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/chart/RoadLayout.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "platform/GameObject.h"

namespace cadence {

bool ObjItemBarrier::IsRange() {
    const float d = PlayerMgr::Instance()->CarrierPosition().x - transform().localPosition().x;
    return -road::kBarrierRange < d && d < road::kBarrierRange;
}

void ObjItemBarrier::Hit() {
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    GameMgr::Instance()->GameDie(nodeData);
    PlayerMgr& players = *PlayerMgr::Instance();
    if (GameObject* carrier = players.parent.Get())
        Effect = GameEffects::SpawnOn(GameEffects::kBarrier, *carrier);
    IGameMusic::Current().PlayShot("撞击音效");
    // The barrier stays; the ball is hidden until the revive.
    if (Player* ball = players.player.Get()) ball->gameObject().SetActive(false);
}

void ObjItemBarrier::Recycle() {
    GameEffects::Recycle(Effect);
    IObjGame::Recycle();
}

}  // namespace cadence
