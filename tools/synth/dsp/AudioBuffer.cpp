/*
 * Mixes, scales and measures stereo audio in place. The loops take their length from the left
 * channel and index both with it, so the two must stay equally long, as Resize keeps them.
 */
#include "tools/synth/dsp/AudioBuffer.h"

#include <algorithm>
#include <cmath>

namespace cadence::synth {

void AudioBuffer::MixIn(const AudioBuffer& source, std::size_t offset, float gain) {
    // Mixing 100 frames at offset 950 into 1000 frames grows the buffer to 1050; the new frames
    // start silent.
    if (offset + source.Frames() > Frames()) Resize(offset + source.Frames());
    for (std::size_t i = 0; i < source.Frames(); ++i) {
        left[offset + i] += source.left[i] * gain;
        right[offset + i] += source.right[i] * gain;
    }
}

void AudioBuffer::Scale(float gain) {
    for (std::size_t i = 0; i < Frames(); ++i) {
        left[i] *= gain;
        right[i] *= gain;
    }
}

float AudioBuffer::Peak() const {
    float peak = 0.0f;
    // A NaN sample compares false and leaves the peak unchanged, so only AllFinite reveals it.
    for (std::size_t i = 0; i < Frames(); ++i)
        peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    return peak;
}

double AudioBuffer::Mean() const {
    double sum = 0.0;
    for (std::size_t i = 0; i < Frames(); ++i)
        sum += left[i] + right[i];
    return Frames() == 0 ? 0.0 : sum / (2.0 * static_cast<double>(Frames()));
}

bool AudioBuffer::AllFinite() const {
    const auto finite = [](float x) { return std::isfinite(x); };
    return std::all_of(left.begin(), left.end(), finite) &&
           std::all_of(right.begin(), right.end(), finite);
}

}  // namespace cadence::synth
