#pragma once

#include <cstdint>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Measures how steady the rhythm of rendered audio is, from the audio alone: onsets are found
// as jumps in short-time energy of the differentiated signal (3 ms hops), the tempo (70 to
// 190 BPM) as the strongest periodicity of that onset curve at the beat, half beat and two
// beats, and each onset is compared with the nearest sixteenth of the grid given by the song's
// tempo.
class OnsetAnalysis {
public:
    struct Report {
        std::vector<std::int64_t> onsets;  // samples
        double estimatedBpm = 0.0;
        double medianOffsetMs = 0.0;  // |onset - nearest grid sixteenth|
        double withinTenMs = 0.0;     // fraction of onsets within 10 ms of the grid
    };

    // First sample at which the audio rises above `fraction` of its peak, searching from
    // `from`; -1 when it never does. A sharp attack is found to the sample.
    static std::int64_t FirstRise(const AudioBuffer& audio, float fraction, std::int64_t from = 0);

    static Report Analyse(const AudioBuffer& audio, double bpm, double swing, int swingSteps);
};

}  // namespace cadence::synth
