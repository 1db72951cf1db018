/*
 * Hides tips in any game state but shows one only in a round that is not paused, so touches during
 * a rewind raise none.
 */
#include "gameplay/guide/GuideTriggerShowTips.h"

#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"

namespace cadence {

void GuideTriggerShowTips::Hit() {
    IGameScreens& screens = IGameScreens::Current();
    if (!isShow) {
        screens.SetUnActiveGuideTips(true);
        return;
    }
    if (round && round->state() != EGameState::eGamePaused) screens.ShowGuideTips(GuideIndex);
}

}  // namespace cadence
