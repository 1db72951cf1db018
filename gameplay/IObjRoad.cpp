/*
 * Settles the end of a jump on a road piece: either a hit with its effect, or GameDie with this
 * piece's note.
 */
#include "gameplay/IObjRoad.h"

#include "gameplay/GameMgr.h"
#include "gameplay/IGameScreens.h"

namespace cadence {

void IObjRoad::JumpEnd() {
    const MusicNoteData* from = nodeData->PreData;
    // A previous note with a non-zero EndTime counts as a hit even out of range; with no previous
    // note, IsRange alone decides.
    if (IsRange() || (from && from->EndTime != 0)) {
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
        Hit();
    } else {
        GameMgr::Instance()->GameDie(nodeData);
    }
}

}  // namespace cadence
