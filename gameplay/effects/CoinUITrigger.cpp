/*
 * Plays the coin sound once for each trigger call.
 */
#include "gameplay/effects/CoinUITrigger.h"

#include "data/Const.h"
#include "gameplay/round/IGameMusic.h"

namespace cadence {

void CoinUITrigger::OnParticleTrigger() {
    IGameMusic::Current().PlayShot(Const::coin);
}

}  // namespace cadence
