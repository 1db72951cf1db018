/*
 * Builds the carrier and the ball model beneath it, and connects both to input and the round. Load
 * creates the carrier first because ChangeModel needs it as the parent, then routes drags to the
 * carrier. ChangeModel can also swap the ball later without touching the carrier's place on the
 * road.
 */
#include "gameplay/ball/PlayerMgr.h"

#include "data/ActorDataManager.h"
#include "data/DataManager.h"
#include "gameplay/ball/InputManager.h"
#include "gameplay/ball/PlayerDragMove.h"
#include "gameplay/round/RoundContext.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"

namespace cadence {

Routine PlayerMgr::Load() {
    GameDebug::Log(gameObject().name() + " Init Start");
    // First, so that drags are read before the ball's update in every frame.
    InputManager* input = InputManager::Instance();
    input->round = round;
    GameObject* carrier = GameObject::Create("Player");
    parent = carrier;
    player.Reset();
    ActorDataManager& balls = ActorDataManager::Instance();
    const ActorData* ball = balls.GetItem(DataManager::SelectActor());
    if (!ball && balls.GetAllCount() > 0) {
        // A stored selection that no longer exists must not leave the level without a ball.
        Log::Error("PlayerMgr: no ball " + std::to_string(DataManager::SelectActor()) +
                   "; using the first one");
        ball = &balls.GetItemIndex(0);
    }
    ChangeModel(ball);
    // The handler is stored in InputManager and may outlive the carrier, so it captures a handle
    // and ignores drags once the component is gone.
    const Handle<PlayerDragMove> drag(carrier->AddComponent<PlayerDragMove>());
    input->SetDragHandler([drag](float offset) {
        if (PlayerDragMove* d = drag.Get()) d->DragMove(offset);
    });
    if (SceneObjMgr* scene = SceneObjMgr::Instance()) {
        scene->round = round;
        scene->Init();
    }
    GameDebug::Log(gameObject().name() + " Init End");
    co_return;
}

void PlayerMgr::ChangeModel(const ActorData* data) {
    // The old ball is given back before the new one is spawned. If that spawn fails, `player`
    // stays empty, so its users must check it.
    if (Player* old = player.Get()) old->Recycle();
    player.Reset();
    GameObject* carrier = parent.Get();
    GameObject* ball =
        data && carrier ? ObjectPool::Current().Spawn(data->resObj, carrier) : nullptr;
    if (!ball) {
        Log::Error("PlayerMgr: the ball template of " + std::to_string(data ? data->Id : 0) +
                   " cannot be spawned");
        return;
    }
    Player::SetLayer(ball->transform(), 0);
    carrier->transform().SetLocalEulerAngles(glm::vec3(0.0f));
    Player* p = ball->GetComponent<Player>();
    if (!p) p = ball->AddComponent<Player>();
    // Player::Update moves the carrier through this handle; without it the ball would jump but not
    // travel.
    p->mParent = carrier;
    if (round) IObjGame::JoinRound(*ball, *round);
    // A pooled ball keeps the height it had when it was given back (a fall, a jump).
    ball->transform().SetLocalPosition({0.0f, p->InitY, 0.0f});
    player = p;
}

glm::vec3 PlayerMgr::CarrierPosition() const {
    const GameObject* carrier = parent.Get();
    // Without a carrier the result is the origin, which callers cannot tell from a real position
    // there.
    return carrier ? carrier->transform().position() : glm::vec3(0.0f);
}

}  // namespace cadence
