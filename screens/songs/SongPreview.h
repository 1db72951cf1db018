#pragma once

namespace cadence {

class SongData;

// The preview music of the song lists: one song previews at a time
// (DataManager::CurrentPlaySongID), from the start of its audio, looping.
class SongPreview {
public:
    // Plays the loaded audio of `song` as looping music when music is on.
    static void Play(const SongData& song);
};

}  // namespace cadence
