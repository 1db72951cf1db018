/*
 * Blocks input first, then either logs a missing current song and lifts the block, or tracks the
 * click and asks for the video.
 */
#include "screens/songs/UnlockVideo.h"

#include "data/DataManager.h"
#include "data/EventName.h"
#include "platform/GameDebug.h"
#include "screens/overlays/UIMask.h"
#include "screens/round/RoundEvents.h"
#include "services/IAdsManager.h"

namespace cadence {

void UnlockVideo::Request(IAdRewarded& asker) {
    UIMask::Block();
    if (!DataManager::mCurrentSong) {
        GameDebug::LogError("mCurrentSong Is Null");
        UIMask::Unblock();  // no answer comes to take the blocker away
        return;
    }
    // Tracked after the song check, so a request without a song counts no click.
    RoundEvents::Track(EventName::ad_reward_click,
                       {{"type", static_cast<int>(AdType::UnlockSong)}});
    IAdsManager::ShowRewardAd(AdType::UnlockSong, asker);
}

}  // namespace cadence
