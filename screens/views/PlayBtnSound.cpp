/*
 * Start adds a click listener to this object's trigger, and the listener calls PlaySound; the flag
 * keeps later starts from doubling the sound.
 */
#include "screens/views/PlayBtnSound.h"

#include "data/Const.h"
#include "gameplay/music/SoundManager.h"
#include "screens/core/EventTriggerListener.h"

namespace cadence {

void PlayBtnSound::PlaySound() {
    SoundManager::Instance()->PlaySound(Const::btnSound, 1, false);
}

void PlayBtnSound::Start() {
    if (bound_) return;
    bound_ = true;
    EventTriggerListener::Get(gameObject())->onPointerClick.AddListener([this](auto&) {
        PlaySound();
    });
}

}  // namespace cadence
