/*
 * Tells the round its end is reached, then vibrates and hides.
 */
#include "gameplay/items/TriggerGameOverBox.h"

#include "gameplay/round/RoundContext.h"

namespace cadence {

void TriggerGameOverBox::Hit() {
    round->ReachEnd();
    IObjGame::Hit();
}

}  // namespace cadence
