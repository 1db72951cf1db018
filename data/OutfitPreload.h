#pragma once

#include "platform/Routine.h"

namespace cadence {

// What start-up loads before the first round: the ball, road and item templates, one table
// after another.
Routine PreloadOutfitTemplates();

}  // namespace cadence
