/*
 * Runs the ball's jumps and carries it along the road. Each Update lets the driving ball advance
 * the round, then runs the extra actions, integrates the jump, and finally moves the carrier
 * forward. The model moves only vertically below the carrier, which holds the road position. Jump
 * sets up a flight whose landing action may start the next one, while Die and Revive interrupt and
 * restore this motion.
 */
#include "gameplay/ball/Player.h"

#include "gameplay/chart/RoadLayout.h"
#include "gameplay/level/LevelObjects.h"
#include "gameplay/road/IObjRoad.h"
#include "gameplay/round/RoundContext.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace cadence {

void Player::Init() {
    if (Animator* a = animator()) a->speed = 0;
}

Animator* Player::animator() const {
    return gameObject().GetComponentInChildren<Animator>(true);
}

void Player::StartGame() {
    if (Animator* a = animator()) a->speed = 1;
}

bool Player::DrivesRound() const {
    return round && round->ball() == this;
}

void Player::Update(float dt) {
    if (!round || !round->isPlaying()) return;
    deltaTime = dt;
    // Only the driving ball does this; a twin would advance the clock a second time in the same
    // frame.
    if (DrivesRound()) round->Advance(deltaTime);
    if (!UpdateAction.empty()) UpdateAction.Invoke(deltaTime);
    GameObject* carrier = mParent.Get();
    if (mIsJump) {
        mPassedTime += deltaTime;
        // The position uses the speed from before this frame.
        playerY += mJumpSpeed * deltaTime + deltaTime * (deltaTime * (mTempGravity * 0.5f));
        mJumpSpeed += deltaTime * mTempGravity;
        Transform& t = gameObject().transform();
        localPos = t.localPosition();
        t.SetLocalPosition({localPos.x, playerY, localPos.z});
        // Tested before the carrier moves below, so it sees the position reached in the previous
        // frame.
        const bool passed = carrier && carrier->transform().position().z >= targetPosZ;
        if (mPassedTime >= mJumpTime - road::kEarlyLanding || passed) {
            mIsJump = false;
            t.SetLocalPosition({0.0f, InitY, 0.0f});
            if (mJumpEndAction) {
                // The action may start the next jump, which replaces it.
                auto action = std::move(mJumpEndAction);
                // Cleared before the call, since clearing afterwards would erase the action of a
                // jump started inside it.
                mJumpEndAction = {};
                action();
            }
        }
    }
    if (carrier) {
        const float speed = round->speed();
        Transform& t = carrier->transform();
        t.SetPosition(t.position() + glm::vec3(0.0f, 0.0f, 1.0f) * deltaTime * speed);
    }
}

// Needs `round` to be set. Landing distance is fixed from the speed at take-off.
void Player::Jump(float jumpTime, float z, std::function<void()> action) {
    mPassedTime = 0;
    mJumpTime = jumpTime;
    targetPosZ = round->speed() * jumpTime + z;
    mJumpEndAction = std::move(action);
    mIsJump = true;
    // Gravity depends on the duration, and the start speed is half of gravity times duration, so
    // the height returns to zero exactly at jumpTime. With mGravity 25 and a jump of 1, gravity is
    // about -19.2, the start speed 9.6 and the peak 2.4. The added 0.3 keeps short jumps low and
    // the divisor above zero.
    mTempGravity = -mGravity / (jumpTime * jumpTime + 0.3f);
    mJumpSpeed = mTempGravity * -0.5f * jumpTime;
    playerY = 0;
    if (JumpFuncf) JumpFuncf(jumpTime);
}

void Player::Die(EType eRoad) {
    // A barrier death is revived in place and play goes on from that moment: a jump in
    // progress keeps its landing.
    if (eRoad == EType::RoadCube) mIsJump = false;
    if (DieFunc) DieFunc();
    if (eRoad != EType::RoadCube) return;
    const glm::vec3 p = gameObject().transform().position();
    Tweens::Current()
        .MoveTo(gameObject(), {p.x, -30.0f, p.z}, 1.0f, Tweens::Space::World)
        .SetEase(Ease::InQuad);
}

void Player::Revive() {
    // The fall started by Die must be stopped first, or it would go on pulling the ball down after
    // the reset.
    Tweens::Current().Kill(&gameObject());
    gameObject().transform().SetLocalPosition({0.0f, InitY, 0.0f});
    if (GameObject* carrier = mParent.Get()) {
        Transform& t = carrier->transform();
        const MusicNoteData* die = round ? round->dieNode() : nullptr;
        IObjRoad* tile =
            die && die->eType == EType::RoadCube ? round->objects().Road(*die) : nullptr;
        // A tile death moves the whole carrier to the tile. Without a tile object, or after
        // another death, only x is centred and the progress along the road stays.
        if (tile) {
            t.SetPosition(tile->transform().position());
        } else {
            const glm::vec3 p = t.position();
            t.SetPosition({0.0f, p.y, p.z});
        }
    }
    gameObject().SetActive(true);
    if (ReviveFunc) ReviveFunc();
}

void Player::ShowCloneModelActive() {
    if (GameObject* m = model.Get()) m->SetActive(false);
    if (GameObject* c = cloneModel.Get()) c->SetActive(true);
}

void Player::SetLayer(Transform& transform, int layer) {
    GameObject& object = transform.gameObject();
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        SetLayer(object.child(i)->transform(), layer);
}

}  // namespace cadence
