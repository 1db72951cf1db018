/*
 * Passes the send through two ring buffers that feed each other and returns only the echoes. Both
 * rings share one position, and each slot is read before it is rewritten, so a sample returns
 * exactly one ring length later.
 */
#include "tools/synth/dsp/EchoDelay.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "tools/synth/dsp/Svf.h"

namespace cadence::synth {

AudioBuffer EchoDelay::Process(const AudioBuffer& send, double tail) const {
    AudioBuffer wet(send.Frames() + static_cast<std::size_t>(tail * kSampleRate));
    // At least one slot, because the position wraps modulo length; 0.5 s gives 22050.
    const std::size_t length =
        std::max<std::size_t>(1, static_cast<std::size_t>(settings_.time * kSampleRate));
    const float feedback = static_cast<float>(std::clamp(settings_.feedback, 0.0, 0.9));
    std::vector<float> lineL(length, 0.0f), lineR(length, 0.0f);
    Svf toneL, toneR;
    toneL.Set(settings_.toneHz, 0.0);
    toneR.Set(settings_.toneHz, 0.0);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < wet.Frames(); ++i) {
        const float inL = i < send.Frames() ? send.left[i] : 0.0f;
        const float inR = i < send.Frames() ? send.right[i] : 0.0f;
        const float outL = lineL[pos];
        const float outR = lineR[pos];
        // The input enters on the left only; the cross-feed then bounces it between sides.
        lineL[pos] = toneL.Process(0.5f * (inL + inR) + outR * feedback);
        // Leaving the tone filter aside, an input of 1 on both sides at feedback 0.35 returns as 1
        // left, 0.35 right, then 0.1225 left.
        lineR[pos] = toneR.Process(outL * feedback);
        wet.left[i] = outL;
        wet.right[i] = outR;
        pos = (pos + 1) % length;
    }
    return wet;
}

}  // namespace cadence::synth
