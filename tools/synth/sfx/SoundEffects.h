#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// The game's sound effects, each synthesised from the same voices and effects as the songs.
// Effects are normalised by loudness: their loudest 400 ms at kEffectLufs (a little below the
// songs' -14 LUFS, so feedback sits on the music, not over it), the peak at most
// kEffectCeilingDb; the background pad loop ("背景声") stays at -20 LUFS. The two loops
// ("计分", "背景声") end where they begin so they repeat without a seam.
class SoundEffects {
public:
    // The calibration clip: one click whose attack starts exactly at kCalibrationBeat.
    static constexpr double kCalibrationLength = 3.0;  // s
    static constexpr double kCalibrationBeat = 1.5;    // s
    static constexpr double kEffectLufs = -16.0;       // momentary maximum
    static constexpr double kEffectCeilingDb = -1.0;

    static constexpr const char* kCalibrationName = "calibration";

    // The effects the game plays, each shipped as Resources/Sounds/<name>.ogg; this table is
    // the one list of them (the build asks the tool). The calibration clip is rendered apart,
    // with the note of its beat time.
    static std::vector<std::string> Names();
    static std::optional<AudioBuffer> Render(const std::string& name);
};

}  // namespace cadence::synth
