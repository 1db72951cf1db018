/*
 * Reports game over to GameMgr, then runs the shared hit handling.
 */
#include "gameplay/TriggerGameOverBox.h"

#include "gameplay/GameMgr.h"

namespace cadence {

void TriggerGameOverBox::Hit() {
    GameMgr::Instance()->GameOver(true);
    IObjGame::Hit();
}

}  // namespace cadence
