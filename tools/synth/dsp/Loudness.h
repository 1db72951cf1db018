#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Programme loudness as broadcasters measure it: K-weighting (a +4 dB shelf above about
// 1.7 kHz and a high-pass at about 38 Hz), mean square per 400 ms block with 75 % overlap,
// blocks below -70 LUFS dropped, then blocks more than 10 LU below the mean of the rest
// dropped; the result is in LUFS. A full-scale 1 kHz sine in one channel reads -3.01.
class Loudness {
public:
    static double IntegratedLufs(const AudioBuffer& buffer);
    // Ungated K-weighted mean square over the whole buffer (both channels summed).
    static double KWeightedPower(const AudioBuffer& buffer);
    static double PeakDbfs(const AudioBuffer& buffer);
};

}  // namespace cadence::synth
