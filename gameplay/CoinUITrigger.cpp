/*
 * Plays the Const::coin sound through the current IGameMusic whenever OnParticleTrigger is called.
 */
#include "gameplay/CoinUITrigger.h"

#include "data/Const.h"
#include "gameplay/IGameMusic.h"

namespace cadence {

void CoinUITrigger::OnParticleTrigger() {
    IGameMusic::Current().PlayShot(Const::coin);
}

}  // namespace cadence
