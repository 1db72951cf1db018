#pragma once

#include "tools/synth/dsp/AudioBuffer.h"

namespace cadence::synth {

// Programme loudness as broadcasters measure it (ITU-R BS.1770 / EBU R 128, measured by
// libebur128): K-weighting, mean square per 400 ms block with 75 % overlap, blocks below
// -70 LUFS dropped, then blocks more than 10 LU below the mean of the rest dropped; the result
// is in LUFS, -70 for silence. A full-scale 1 kHz sine in one channel reads -3.01.
class Loudness {
public:
    // What a small phone speaker plays: nothing below about this frequency.
    static constexpr double kSpeakerLowHz = 300.0;

    static double IntegratedLufs(const AudioBuffer& buffer);
    // The same measure after a steep high-pass at `hz` (24 dB per octave).
    static double IntegratedLufsAbove(const AudioBuffer& buffer, double hz);
    // Ungated K-weighted mean square over the whole buffer (both channels summed).
    static double KWeightedPower(const AudioBuffer& buffer);
    static double PeakDbfs(const AudioBuffer& buffer);
};

}  // namespace cadence::synth
