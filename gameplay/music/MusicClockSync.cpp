/*
 * Turns the gap between music and clock into one frame's correction, either a full jump or a small
 * limited step.
 */
#include "gameplay/music/MusicClockSync.h"

#include <algorithm>
#include <cmath>

namespace cadence {

double MusicClockSync::Correction(double clock, double musicClock, double dt) {
    const double difference = musicClock - clock;
    if (std::fabs(difference) > kSnap) return difference;
    const double limit = kMaxRate * dt;
    // With dt 0.016 the limit is 0.0008: a gap of 0.002 gives 0.0004, while a gap of 0.1 gives
    // 0.0008 instead of 0.02.
    return std::clamp(difference * kGain, -limit, limit);
}

}  // namespace cadence
