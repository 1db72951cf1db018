#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Two slowly modulated short delays, one per side with the modulation a quarter cycle apart,
// mixed with the dry signal: the classic ensemble widening for pads and keys.
class Chorus {
public:
    struct Settings {
        double mix = 0.5;      // 0 dry .. 1 only the modulated copies
        double rate = 0.35;    // Hz
        double depth = 0.003;  // s of delay swing
        double base = 0.012;   // s of centre delay
    };

    explicit Chorus(const Settings& settings) : settings_(settings) {}

    void Process(AudioBuffer& buffer) const;

private:
    Settings settings_;
};

}  // namespace cadence::synth
