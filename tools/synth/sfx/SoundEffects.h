#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// The game's sound effects, each synthesised from the same voices and effects as the songs.
// One-shots are normalised to a -3 dBFS peak; the two loops ("计分", "背景声") end where they
// begin so they repeat without a seam.
class SoundEffects {
public:
    // The calibration clip: one click whose attack starts exactly at kCalibrationBeat.
    static constexpr double kCalibrationLength = 3.0;  // s
    static constexpr double kCalibrationBeat = 1.5;    // s

    static std::vector<std::string> Names();
    static std::optional<AudioBuffer> Render(const std::string& name);
};

}  // namespace cadence::synth
