/*
 * Passes the configured name to the sound manager on every enable.
 */
#include "screens/views/PlaySound.h"

#include "gameplay/music/SoundManager.h"

namespace cadence {

void PlaySound::OnEnable() {
    SoundManager::Instance()->PlaySound(SoundName, 1, false);
}

}  // namespace cadence
