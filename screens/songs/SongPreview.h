#pragma once

namespace cadence {

class SongData;
class UIItemSongBtn;

// The preview of the song rows: one song previews at a time (DataManager::CurrentPlaySongID)
// and one is fetched for a preview (CurrentDownSongID). A preview always starts the audio at
// its beginning and loops it.
class SongPreview {
public:
    // Previews the row's song: at once when its audio is loaded, else after the download,
    // with the progress on whichever row shows the song being fetched. The finished download
    // previews the song it fetched, even when the row shows another song by then.
    static void Start(UIItemSongBtn& item);
    // Plays the loaded audio of `song` as looping music when music is on.
    static void Play(const SongData& song);
};

}  // namespace cadence
