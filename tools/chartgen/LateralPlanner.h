#pragma once

#include "tools/chartgen/ChartPlan.h"
#include "tools/chartgen/ChartRandom.h"
#include "tools/chartgen/DifficultyProfile.h"
#include "tools/chartgen/SongEvents.h"

namespace cadence::chartgen {

// Places the planned notes across the road. The tiles follow the melody (higher notes to
// the right) along an intended line of the ball that moves calmly from landing to landing;
// items sit on that line, long gems and the twin-ball split hold it still, and barriers stand
// well beside it, so a perfect run always exists.
class LateralPlanner {
public:
    // Distance kept between the intended line and a barrier's centre.
    static constexpr double kBarrierClearance = 1.15;
    // How far the line may wander while a long gem is ridden.
    static constexpr double kRideWander = 0.5;
    // How long the line holds still after the twin-ball split, up to the first tile after:
    // steering pauses for 0.5 s while the twin slides across, with room for frame timing.
    static constexpr double kSplitHoldSeconds = 0.6;

    static void Place(const SongEvents& song, const DifficultyProfile& profile, ChartRandom& random,
                      ChartPlan& plan);
};

}  // namespace cadence::chartgen
