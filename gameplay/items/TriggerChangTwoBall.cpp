/*
 * Builds a second ball under a new parent object at the carrier's position, then slides that
 * parent across to the opposite x. Input is off during the slide, and its completion turns input
 * back on and adds the steering. From then on the input manager's second drag handler feeds the
 * twin, until this trigger is destroyed.
 */
#include "gameplay/items/TriggerChangTwoBall.h"

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "gameplay/ball/InputManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/ball/PlayerDragMove.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/RoundContext.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/MessageBus.h"
#include "platform/ObjectPool.h"
#include "platform/Tweens.h"

namespace cadence {

void TriggerChangTwoBall::Hit() {
    if (isHit) return;
    // Set before the spawn can fail, so a failed split is not tried again by a later hit.
    isHit = true;
    IGameMusic::Current().PlayShot("球过线分开");
    GameObject* twin = GameObject::Create("TwinPlayer");
    if (GameObject* eff = Eff.Get()) {
        eff->SetParent(twin);
        eff->transform().SetLocalPosition(glm::vec3(0.0f));
        eff->SetActive(true);
    }
    const ActorData* record = ActorDataManager::Instance().GetItem(DataManager::SelectActor());
    // A missing actor record and a failed spawn both give null, so one check covers them.
    GameObject* ball = record ? ObjectPool::Current().Spawn(record->resObj, twin) : nullptr;
    if (!ball) {
        Log::Error("TriggerChangTwoBall: no ball template for " +
                   std::to_string(DataManager::SelectActor()));
        return;
    }
    Player::SetLayer(ball->transform(), 0);
    if (SceneObjMgr* scene = SceneObjMgr::Instance()) scene->isCenter = true;
    twin->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    Player* player = ball->GetComponent<Player>();
    if (!player) player = ball->AddComponent<Player>();
    player->ShowCloneModelActive();
    player->mParent = twin;
    // Must follow AddComponent, as it reaches only components that already exist, and comes before
    // StartGame so the round is set by then.
    IObjGame::JoinRound(*ball, *round);
    player->StartGame();
    twin->transform().SetPosition(round->CarrierPosition());

    MessageBus::Current().Send("InputIsEnable", false);
    // Only x is animated: the twin's own update rolls it forward meanwhile.
    const float x = twin->transform().position().x;
    Transform* t = &twin->transform();
    // The slide may outlast the trigger or the twin, so its completion holds handles and checks
    // both.
    const Handle<TriggerChangTwoBall> self(this);
    const Handle<GameObject> twinHandle(twin);
    Tweens::Current()
        .Count(twin, x, -x, 0.5f,
               [t](float v) {
                   glm::vec3 p = t->position();
                   p.x = v;
                   t->SetPosition(p);
               })
        .OnComplete([self, twinHandle] {
            // Sent before the checks, so input comes back even if the trigger has gone.
            MessageBus::Current().Send("InputIsEnable", true);
            TriggerChangTwoBall* trigger = self.Get();
            GameObject* carrier = twinHandle.Get();
            if (trigger && carrier) trigger->StartMirroredSteering(*carrier);
        });
}

void TriggerChangTwoBall::StartMirroredSteering(GameObject& twin) {
    const Handle<PlayerDragMove> drag(twin.AddComponent<PlayerDragMove>());
    // The sign is flipped: a drag of 0.3 moves the twin by -0.3. Once the steering component is
    // gone the handler does nothing.
    InputManager::Instance()->dragHandler2 = [drag](float offset) {
        if (PlayerDragMove* d = drag.Get()) d->DragMove(-offset);
    };
}

void TriggerChangTwoBall::OnDestroy() {
    if (InputManager::HasInstance()) InputManager::Instance()->dragHandler2 = {};
}

}  // namespace cadence
