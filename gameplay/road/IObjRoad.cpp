#include "gameplay/road/IObjRoad.h"

#include "gameplay/round/GameMgr.h"
#include "gameplay/round/IGameScreens.h"

namespace cadence {

void IObjRoad::JumpEnd() {
    const MusicNoteData* from = nodeData->PreData;
    if (IsRange() || (from && from->EndTime != 0)) {
        IGameScreens::Current().PlayHitEff(ERoadResult::ePrefect);
        Hit();
    } else {
        GameMgr::Instance()->GameDie(nodeData);
    }
}

}  // namespace cadence
