#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Ping-pong echo: each repeat crosses to the other side and loses some treble.
class EchoDelay {
public:
    struct Settings {
        double time = 0.3;       // s between repeats
        double feedback = 0.35;  // 0..0.9
        double toneHz = 4500.0;  // low-pass inside the loop
    };

    explicit EchoDelay(const Settings& settings) : settings_(settings) {}

    // The wet signal for a send bus (the same length plus `tail` seconds).
    AudioBuffer Process(const AudioBuffer& send, double tail) const;

private:
    Settings settings_;
};

}  // namespace cadence::synth
