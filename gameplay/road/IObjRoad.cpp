/*
 * Settles a landing: in range, or after a note with a nonzero EndTime, it counts as perfect and
 * runs Hit; otherwise the round is told of a death.
 */
#include "gameplay/road/IObjRoad.h"

#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"

namespace cadence {

void IObjRoad::JumpEnd() {
    const MusicNoteData* from = nodeData->PreData;
    if (IsRange() || (from && from->EndTime != 0)) {
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
        Hit();
    } else {
        round->Die(nodeData);
    }
}

}  // namespace cadence
