#pragma once

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// One drum hit, synthesised from oscillators and noise. The sound starts at frame 0 of the
// result (no pre-roll), so a hit placed at sample s is heard from s.
class DrumVoice {
public:
    static AudioBuffer Render(const DrumPatch& patch, float velocity, Random& random);
};

}  // namespace cadence::synth
