#include "gameplay/items/ObjItemLength.h"

#include <algorithm>
#include <cmath>

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {
namespace {

// The span of a long item is judged once every this many seconds of game time.
constexpr float kJudgeEvery = 0.2f;
// How far the clock's sum of frame times may fall short of a judgement's time.
constexpr float kClockSlack = 1e-4f;

}  // namespace

void ObjItemLength::Init() {
    if (!model) model = gameObject().FindChild("model");
}

void ObjItemLength::Create() {
    const float speed = round->speed();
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
    duration_ = nodeData->EndTime - nodeData->StartTime;
    // One judgement at the start and one every kJudgeEvery after it, all before the end.
    judgements_ = std::max(1, static_cast<int>(std::ceil(duration_ / kJudgeEvery - 1e-3f)));
    judged_ = 0;
}

void ObjItemLength::PublicHit() {
    Player* ball = round->ball();
    if (!ball || checkId_ != 0) return;
    hooked_ = ball;
    checkId_ = ball->UpdateAction.Add([this](float) { CheckAction(); });
}

void ObjItemLength::CheckAction() {
    const float now = round->gameTime();
    // Each judgement belongs to its own moment of the span, however the frames fall: a frame
    // that steps over several judges each of them.
    while (judged_ < judgements_ &&
           nodeData->StartTime + static_cast<float>(judged_) * kJudgeEvery <= now + kClockSlack) {
        ++judged_;
        if (!gameObject().activeSelf()) continue;  // cleared by a revive
        if (rideId_ != 0 && IsRange()) {
            IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
            DataManager::Vibrate(Const::Vibrate_Time_Fierce);
        } else {
            // In range starts a ride (a perfect); off the item it is a miss.
            IObjItem::PublicHit();
        }
    }
    if (now >= nodeData->EndTime) {
        if (Player* ball = hooked_.Get()) ball->UpdateAction.Remove(checkId_);
        checkId_ = 0;
        gameObject().SetActive(false);
    }
}

void ObjItemLength::Hit() {
    Player* ball = hooked_.Get();
    GameObject* carrier = round->carrier();
    if (!ball || !carrier) return;
    if (rideId_ == 0) rideId_ = ball->UpdateAction.Add([this](float) { Ride(); });
    // Riding again after leaving the range replaces the previous ride's effect.
    GameEffects::Recycle(Effect);
    Effect = GameEffects::SpawnOn(*round, GameEffects::kRide, *carrier);
}

void ObjItemLength::Ride() {
    const float now = round->gameTime();
    // Cleared by a revive before its end: nothing left to ride.
    if (!gameObject().activeSelf() && now < nodeData->EndTime) {
        StopRide();
        return;
    }
    const float f = duration_ > 0 ? (now - nodeData->StartTime) / duration_ : 1.0f;
    lengthVector.z = f * length;
    if (GameObject* s = start.Get()) s->transform().SetLocalPosition(lengthVector);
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
