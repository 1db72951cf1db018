/*
 * Plays out a guide death and puts the run back to its checkpoint. Hit pauses the game, stops the
 * guide music and shows the crash or the fall; each kind then ends in Revive. Revive sends the
 * reset message and raises the cover, whose callbacks first move ball, carrier, music and clock in
 * RewindBall and then resume play. Callbacks that outlive the call hold a handle, since the
 * trigger may go before they run.
 */
#include "gameplay/guide/GuideTriggerDie.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/guide/GuideMusic.h"
#include "gameplay/guide/GuideTriggerJump.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/RoutineRunner.h"
#include "platform/Tweens.h"

namespace cadence {

// Clock and music follow from the distance, so the three agree: a checkpoint at z 60 gives carrier
// z 50, game time 5 and music time 5 less the guide's start time.
GuideTriggerDie::Rewind GuideTriggerDie::RewindTo(float checkpointZ) {
    const float z = checkpointZ - kBehindCheckpoint;
    const float gameTime = z / GuideMusic::kUnitsPerSecond;
    return {{0.0f, 0.0f, z}, gameTime, GuideMusic::TimeAt(gameTime)};
}

// Reads the linked jump's isHit, which is set at take-off and cleared on landing or reset, so the
// exemption lasts only as long as that jump.
bool GuideTriggerDie::Harmless() const {
    const GameObject* linked = jump.Get();
    const auto* trigger = linked ? linked->GetComponent<GuideTriggerJump>() : nullptr;
    return trigger && trigger->isHit;
}

void GuideTriggerDie::Hit() {
    if (Harmless() || isHit || !round) return;
    // Stays set through the crash or fall, so another touch cannot start a second death sequence.
    isHit = true;
    GameMgr::Instance()->GamePause();
    if (AudioSource* music = GuideMusic::Source()) music->Stop();
    IGameScreens::Current().SetUnActiveGuideTips(false);
    Player* ball = round->ball();
    GameObject* carrier = round->carrier();
    switch (guideIndex) {
        case kCrash:
            if (carrier) {
                // Give back the earlier effect before the handle is overwritten, or nothing would
                // refer to it any more.
                GameEffects::Recycle(Effect);
                const Transform& at = carrier->transform();
                Effect = GameEffects::SpawnAt(*round, GameEffects::kBarrier, at.position(),
                                              at.rotation());
            }
            IGameMusic::Current().PlayShot("撞击音效");
            if (ball) ball->gameObject().SetActive(false);
            RoutineRunner::Current().Start(ReviveLater(kCrashSeconds), this);
            break;
        case kFall:
            IGameMusic::Current().PlayShot("miss");
            if (ball) {
                const glm::vec3 p = ball->transform().position();
                const Handle<GuideTriggerDie> self(this);
                // Keeps x and z, so the ball drops straight down; the ease makes it gather speed.
                Tweens::Current()
                    .MoveTo(ball->gameObject(), {p.x, kFallDepth, p.z}, kFallSeconds)
                    .SetEase(Ease::InQuad)
                    .OnComplete([self] {
                        if (GuideTriggerDie* die = self.Get()) die->Revive();
                    });
            } else {
                // With no ball there is no tween to finish, and without this call the game would
                // stay paused.
                Revive();
            }
            break;
        default:
            Revive();
            break;
    }
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
}

Routine GuideTriggerDie::ReviveLater(float seconds) {
    co_await Seconds{seconds};
    Revive();
}

void GuideTriggerDie::Revive() {
    // Re-arms the guide triggers that listen, jumps included, so the stretch can be played again.
    MessageBus::Current().Send(kResetMessage);
    const Handle<GuideTriggerDie> self(this);
    IGameScreens::Current().ShowWaitLoadScene(
        [self] {
            if (GuideTriggerDie* die = self.Get()) die->RewindBall();
        },
        [] {
            // This callback does not depend on the trigger, so the game resumes even if the
            // trigger has been destroyed.
            GameMgr::Instance()->GameUnPause();
            if (AudioSource* music = GuideMusic::Source()) music->Play();
        });
    IGameMusic::Current().PlayShot("倒带");
}

void GuideTriggerDie::RewindBall() {
    GameEffects::Recycle(Effect);
    if (Player* ball = round ? round->ball() : nullptr) {
        GameObject& model = ball->gameObject();
        // A tween still running on the model would keep moving it after its position is set below.
        Tweens::Current().Kill(&model);
        model.SetActive(true);
        // A jump in the air when the ball died ends here; its landing never comes.
        ball->mIsJump = false;
        ball->mJumpEndAction = {};
        model.transform().SetLocalPosition({0.0f, ball->InitY, 0.0f});
    }
    isHit = false;
    // Without a checkpoint object, the trigger's own z serves as the checkpoint.
    const GameObject* checkpoint = revivePos.Get();
    const Rewind to =
        RewindTo(checkpoint ? checkpoint->transform().position().z : transform().position().z);
    if (GameObject* carrier = round ? round->carrier() : nullptr)
        carrier->transform().SetPosition(to.carrier);
    // Only sets the position; Hit stopped the music, and Revive's second callback starts it again.
    if (AudioSource* music = GuideMusic::Source()) music->SetTime(to.musicTime);
    RoadMgr::Instance()->GameTime = to.gameTime;
}

}  // namespace cadence
