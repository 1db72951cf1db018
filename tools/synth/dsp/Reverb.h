#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Plate-like stereo reverb: per channel eight damped feedback combs in parallel feeding four
// all-passes in series. The right channel's delays are a little longer than the left's, which
// decorrelates the two sides and gives the width.
class Reverb {
public:
    struct Settings {
        double size = 0.8;        // comb feedback scale, 0..1 (longer tail when larger)
        double damping = 0.35;    // high-frequency loss inside the loop, 0..1
        double predelay = 0.015;  // s
        double lowCut = 220.0;    // Hz: the send is high-passed so the tail does not boom
    };

    explicit Reverb(const Settings& settings) : settings_(settings) {}

    // The wet signal for a send bus (the same length plus `tail` seconds).
    AudioBuffer Process(const AudioBuffer& send, double tail) const;

private:
    Settings settings_;
};

}  // namespace cadence::synth
