#pragma once

namespace cadence {

// Judgement of a landing or an item, as the HUD shows it.
enum class ERoadResult { ePrefect = 0, eGood = 1, eDie = 2 };

}  // namespace cadence
