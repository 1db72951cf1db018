/*
 * Hands a song's audio to the sound manager, doing nothing when none exists or music is off;
 * callers update CurrentPlaySongID themselves.
 */
#include "screens/songs/SongPreview.h"

#include "data/DataManager.h"
#include "data/SongData.h"
#include "gameplay/music/SoundManager.h"
#include "screens/widgets/Existing.h"

namespace cadence {

void SongPreview::Play(const SongData& song) {
    SoundManager* sound = Existing<SoundManager>();
    if (!sound || !DataManager::IsMusicOn()) return;
    sound->PlayMusic(song.MP3, true, 0, 1);
}

}  // namespace cadence
