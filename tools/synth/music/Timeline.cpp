/*
 * Converts a sample position into seconds by dividing by the sample rate.
 */
#include "tools/synth/music/Timeline.h"

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

double Timeline::Seconds(std::int64_t sample) const {
    return static_cast<double>(sample) / kSampleRate;
}

}  // namespace cadence::synth
