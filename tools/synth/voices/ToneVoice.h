#pragma once

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// One pitched note: held for `gate` seconds, then released; the result runs until the
// release has died away. It starts at frame 0 (no pre-roll).
class ToneVoice {
public:
    static AudioBuffer Render(const TonePatch& patch, double midi, double gate, float velocity,
                              Random& random);
};

}  // namespace cadence::synth
