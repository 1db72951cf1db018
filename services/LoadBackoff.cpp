/*
 * Computes a doubling wait: 3 failures give 8 s, and 9 are clamped to 6 and give 64 s.
 */
#include "services/LoadBackoff.h"

#include <algorithm>
#include <cmath>

namespace cadence {

double LoadBackoff::Delay(int failures) {
    return std::ldexp(1.0, std::clamp(failures, 0, kMaxExponent));
}

}  // namespace cadence
