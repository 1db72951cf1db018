#pragma once

#include <string>

namespace cadence {

// The delay the calibration edits, in seconds: a positive delay starts the song after the
// game clock. Kept within what the slider covers and cut to hundredths, as shown and stored.
class MusicDelayValue {
public:
    static constexpr float kMin = -0.4f;
    static constexpr float kMax = 0.6f;

    // Clamped to [kMin, kMax] and cut (towards zero, after a nudge of a thousandth away
    // from it so 0.07 stays 0.07 despite float error) to two decimals.
    static float Round(float seconds);
    // "+0.10s", "-0.05s", "+0.00s".
    static std::string Text(float rounded);
    // Whole milliseconds, to the nearest.
    static int Milliseconds(float seconds);
};

}  // namespace cadence
