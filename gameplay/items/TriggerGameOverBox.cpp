#include "gameplay/items/TriggerGameOverBox.h"

#include "gameplay/round/GameMgr.h"

namespace cadence {

void TriggerGameOverBox::Hit() {
    GameMgr::Instance()->GameOver(true);
    IObjGame::Hit();
}

}  // namespace cadence
