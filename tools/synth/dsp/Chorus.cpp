/*
 * Adds to each side a delayed copy of the opposite side, with the delay following a sine on the
 * left and a cosine on the right. The phase restarts at zero and earlier input counts as silence
 * on each call, so a signal should be passed whole.
 */
#include "tools/synth/dsp/Chorus.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace cadence::synth {
namespace {

// Interpolates linearly: i = 100 with a delay of 2.25 reads position 97.75, a quarter of sample 97
// plus three quarters of sample 98.
float ReadDelayed(const std::vector<float>& in, std::size_t i, double delaySamples) {
    const double position = static_cast<double>(i) - delaySamples;
    if (position < 0.0) return 0.0f;
    const std::size_t index = static_cast<std::size_t>(position);
    const double frac = position - static_cast<double>(index);
    const float a = in[index];
    const float b = index + 1 < in.size() ? in[index + 1] : 0.0f;
    return static_cast<float>(a + (b - a) * frac);
}

}  // namespace

void Chorus::Process(AudioBuffer& buffer) const {
    // Later frames read earlier input, which the loop has by then overwritten in the buffer.
    const std::vector<float> dryL = buffer.left;
    const std::vector<float> dryR = buffer.right;
    const double w = 2.0 * std::numbers::pi * settings_.rate / kSampleRate;
    const float wet = static_cast<float>(settings_.mix);
    const float dry = 1.0f - 0.5f * wet;
    for (std::size_t i = 0; i < buffer.Frames(); ++i) {
        const double phase = w * static_cast<double>(i);
        // base must be at least depth, or the delay turns negative and reads ahead. The defaults
        // swing between 9 and 15 ms.
        const double dL = (settings_.base + settings_.depth * std::sin(phase)) * kSampleRate;
        const double dR = (settings_.base + settings_.depth * std::cos(phase)) * kSampleRate;
        buffer.left[i] = dryL[i] * dry + ReadDelayed(dryR, i, dL) * wet;
        buffer.right[i] = dryR[i] * dry + ReadDelayed(dryL, i, dR) * wet;
    }
}

}  // namespace cadence::synth
