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
    // The loudest 400 ms of the buffer (momentary loudness), the measure for sounds too short
    // for the gated one; silence after the end counts as part of the last window.
    static double MaxMomentaryLufs(const AudioBuffer& buffer);
    // The buffer through steep (24 dB per octave) high- and low-pass filters at lowHz and
    // highHz; 0 leaves that side open. For the loudness of a part of the spectrum.
    static AudioBuffer Band(const AudioBuffer& buffer, double lowHz, double highHz);
    // Ungated K-weighted mean square over the whole buffer (both channels summed).
    static double KWeightedPower(const AudioBuffer& buffer);
    static double PeakDbfs(const AudioBuffer& buffer);
};

}  // namespace cadence::synth
