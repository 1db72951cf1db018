/*
 * Starts a jump on touch and finishes it in Landed, which the ball calls back through a handle.
 * isHit spans the flight: it blocks a second launch and also tells a linked GuideTriggerDie to do
 * nothing. It is cleared by Landed or, when a rewind has dropped the landing callback, by the
 * reset message.
 */
#include "gameplay/guide/GuideTriggerJump.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/ball/Player.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/guide/GuideMusic.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Tweens.h"

namespace cadence {

void GuideTriggerJump::Hit() {
    if (isHit) return;
    isHit = true;
    // Touched while the guide rewinds: armed, but no jump until the next reset.
    if (!round || round->state() == EGameState::eGamePaused) return;
    GameObject* carrier = round->carrier();
    // JumpIndex is a float, but the exact comparison works because small whole numbers are
    // represented exactly.
    if ((JumpIndex == kOrdinary || JumpIndex == kLast) && carrier) {
        GameEffects::Recycle(Effect);
        const Transform& at = carrier->transform();
        Effect =
            GameEffects::SpawnAt(*round, GameEffects::kTileLanding, at.position(), at.rotation());
        DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    }
    IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
    Player* ball = round->ball();
    if (!ball) return;
    const GameObject* next = NextRoad.Get();
    // Measured from the next road when one is linked, otherwise from this trigger.
    const float fromZ = next ? next->transform().position().z : transform().position().z;
    const Handle<GuideTriggerJump> self(this);
    ball->Jump(JumpTime, fromZ, [self] {
        if (GuideTriggerJump* jump = self.Get()) jump->Landed();
    });
}

void GuideTriggerJump::Landed() {
    // Comes before the early return so that ordinary jumps re-arm too; from here a linked death
    // can strike again.
    isHit = false;
    if (JumpIndex != kLast || !round) return;
    if (GameObject* carrier = round->carrier()) {
        const Transform& at = carrier->transform();
        GameEffects::SpawnAt(*round, GameEffects::kRoadLanding, at.position(), at.rotation());
    }
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    AudioSource* music = GuideMusic::Source();
    if (!music) return;
    // The guide music makes way for the song, which starts when the guide ends.
    const Handle<AudioSource> source(music);
    // Fades from the current volume to 0 over two seconds; the handle lets the tween outlast the
    // audio source.
    Tweens::Current().Count(music, music->volume, 0, kMusicFade, [source](float volume) {
        if (AudioSource* m = source.Get()) m->volume = volume;
    });
}

// Returns the take-off effect, which stands at the top of the scene and would not be hidden along
// with this trigger.
void GuideTriggerJump::OnDisable() {
    GameEffects::Recycle(Effect);
}

}  // namespace cadence
