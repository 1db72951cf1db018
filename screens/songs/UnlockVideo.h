#pragma once

namespace cadence {

class IAdRewarded;

// The rewarded video that unlocks the current song (DataManager::mCurrentSong), asked for by
// the song list's disc and by a song row. The input blocker covers the screen until the
// answer comes (the answer takes it down, UIMask::Unblock).
class UnlockVideo {
public:
    // Without a current song: the error "mCurrentSong Is Null" and no request.
    static void Request(IAdRewarded& asker);
};

}  // namespace cadence
