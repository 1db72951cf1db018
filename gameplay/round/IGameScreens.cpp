/*
 * Gives callers the screens now registered, through the Registration type alone.
 */
#include "gameplay/round/IGameScreens.h"

namespace cadence {

IGameScreens& IGameScreens::Current() {
    return Registration::Current();
}

}  // namespace cadence
