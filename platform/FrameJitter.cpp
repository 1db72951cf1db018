#include "platform/FrameJitter.h"

namespace cadence {
namespace {

constexpr double kStallChance = 0.01;

}  // namespace

double FrameJitter::Unit() {
    return static_cast<double>(random_()) / 4294967296.0;
}

float FrameJitter::Next() {
    if (Unit() < kStallChance) return kStall;
    // Squaring favours short frames: the mean is a third of the way up the range.
    const double u = Unit();
    return static_cast<float>(kShortest + (kLongest - kShortest) * u * u);
}

}  // namespace cadence
