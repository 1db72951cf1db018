#pragma once

#include "gameplay/round/ERoadResult.h"

namespace cadence {

// How a judgement turns into combo and score, as the HUD counts it: a good breaks the combo,
// a perfect raises it and earns points for the new combo. Nothing counts during the first-play
// guide.
class HitScore {
public:
    // 5, 15, 30, ... 275 for combos 1 to 10 (5 c (c + 1) / 2); 50 from combo 11 on.
    static int PointsFor(int combo);
    // Applies `result` to the round's counters; the points earned (0 when none).
    static int Apply(ERoadResult result);
};

}  // namespace cadence
