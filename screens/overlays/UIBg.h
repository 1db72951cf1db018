#pragma once

#include "screens/core/UI.h"

namespace cadence {

// The plain backdrop behind the song list and the result screen; all of it is its layout.
class UIBg : public UI {};

}  // namespace cadence
