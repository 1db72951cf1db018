/*
 * Bends pairs of swing units piecewise linearly: with unit 1 and swing 0.5, step 1 moves to 1.5
 * while 0 and 2 stay put.
 */
#include "tools/synth/music/Groove.h"

#include <cmath>

namespace cadence::synth {

double Groove::Warp(double step) const {
    const double cell = std::floor(step / (2.0 * unit_)) * 2.0 * unit_;
    const double x = step - cell;
    const double offBeat = unit_ * (1.0 + swing_);
    const double moved =
        x <= unit_ ? x * offBeat / unit_ : offBeat + (x - unit_) * (2.0 * unit_ - offBeat) / unit_;
    return cell + moved;
}

}  // namespace cadence::synth
