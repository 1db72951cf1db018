#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Look-ahead peak limiter for whole buffers (offline, so it can look into the future freely).
// The gain needed at each sample is min(1, ceiling / peak); its minimum over the look-ahead
// window, recovered slowly (release) and then averaged over the same window, never exceeds the
// need of any sample the average covers, so no output sample rises above the ceiling, and the
// gain changes as a ramp instead of a step.
class Limiter {
public:
    struct Settings {
        float ceiling = 0.891f;    // linear (-1 dBFS)
        double lookahead = 0.003;  // s
        double release = 0.08;     // s
    };

    explicit Limiter(const Settings& settings) : settings_(settings) {}

    void Process(AudioBuffer& buffer) const;

private:
    Settings settings_;
};

}  // namespace cadence::synth
