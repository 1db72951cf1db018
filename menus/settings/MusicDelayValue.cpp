#include "menus/settings/MusicDelayValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cadence {

float MusicDelayValue::Round(float seconds) {
    const double v = std::clamp(seconds, kMin, kMax);
    const double nudged = v > 0 ? v + 0.001 : v - 0.001;
    return static_cast<float>(std::trunc(nudged * 100.0) / 100.0);
}

std::string MusicDelayValue::Text(float rounded) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f", std::fabs(static_cast<double>(rounded)));
    return std::string(rounded >= 0 ? "+" : "-") + digits + "s";
}

int MusicDelayValue::Milliseconds(float seconds) {
    // A shown delay is a whole number of hundredths; cutting its float form would turn
    // -0.12 (stored as -0.11999...) into -119 ms.
    return static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace cadence
