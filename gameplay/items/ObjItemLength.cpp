#include "gameplay/items/ObjItemLength.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/level/SceneGame.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/IGameScreens.h"
#include "platform/GameObject.h"

namespace cadence {

void ObjItemLength::Init() {
    if (!model) model = gameObject().FindChild("model");
}

void ObjItemLength::Create() {
    const float speed = static_cast<float>(SceneGame::Instance()->mParam.MoveSpeed);
    length = (nodeData->EndTime - nodeData->StartTime) * speed;
    if (GameObject* e = end.Get()) {
        const glm::vec3 p = e->transform().localPosition();
        e->transform().SetLocalPosition({p.x, p.y, length});
    }
    if (GameObject* s = start.Get()) {
        const glm::vec3 p = s->transform().localPosition();
        s->transform().SetLocalPosition({p.x, p.y, 0.0f});
        lengthVector = {p.x, p.y, length};
    }
    delTime_ = 0;
    duration_ = nodeData->EndTime - nodeData->StartTime;
}

void ObjItemLength::PublicHit() {
    Player* ball = PlayerMgr::Instance()->player.Get();
    if (!ball || checkId_ != 0) return;
    hooked_ = ball;
    checkId_ = ball->UpdateAction.Add([this](float) { CheckAction(); });
}

void ObjItemLength::CheckAction() {
    GameObject* effect = Effect.Get();
    if (!effect || !effect->activeSelf()) IObjItem::PublicHit();
    if (RoadMgr::Instance()->GameTime >= nodeData->EndTime) {
        if (Player* ball = hooked_.Get()) ball->UpdateAction.Remove(checkId_);
        checkId_ = 0;
        gameObject().SetActive(false);
    }
}

void ObjItemLength::Hit() {
    Player* ball = hooked_.Get();
    GameObject* carrier = PlayerMgr::Instance()->parent.Get();
    if (!ball || !carrier) return;
    if (rideId_ == 0) rideId_ = ball->UpdateAction.Add([this](float) { Ride(); });
    // Riding again after leaving the range replaces the previous ride's effect.
    GameEffects::Recycle(Effect);
    Effect = GameEffects::SpawnOn(GameEffects::kRide, *carrier);
}

void ObjItemLength::Ride() {
    const float now = RoadMgr::Instance()->GameTime;
    // Cleared by a revive before its end: nothing left to ride.
    if (!gameObject().activeSelf() && now < nodeData->EndTime) {
        StopRide();
        return;
    }
    const float f = duration_ > 0 ? (now - nodeData->StartTime) / duration_ : 1.0f;
    lengthVector.z = f * length;
    if (GameObject* s = start.Get()) s->transform().SetLocalPosition(lengthVector);
    if (now >= delTime_) {
        delTime_ = now + 0.2f;
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
        DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    }
    if (now >= nodeData->EndTime || !IsRange()) StopRide();
}

void ObjItemLength::StopRide() {
    if (Player* ball = hooked_.Get()) ball->UpdateAction.Remove(rideId_);
    rideId_ = 0;
    if (GameObject* effect = Effect.Get()) effect->SetActive(false);
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
}

void ObjItemLength::RemoveHooks() {
    if (Player* ball = hooked_.Get()) {
        ball->UpdateAction.Remove(checkId_);
        ball->UpdateAction.Remove(rideId_);
    }
    checkId_ = rideId_ = 0;
    hooked_.Reset();
}

void ObjItemLength::Recycle() {
    // Handlers must not outlive this use of the pooled object.
    RemoveHooks();
    GameEffects::Recycle(Effect);
    IObjGame::Recycle();
}

}  // namespace cadence
