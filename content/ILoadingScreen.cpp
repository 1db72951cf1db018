/*
 * Hands the choice of the current screen to the registration type.
 */
#include "content/ILoadingScreen.h"

namespace cadence {

ILoadingScreen& ILoadingScreen::Current() {
    return Registration::Current();
}

}  // namespace cadence
