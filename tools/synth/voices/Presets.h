#pragma once

#include <map>
#include <string>

#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// The named instruments a track can use, and the track parameters that adjust them.
//
// Parameters shaping the instrument: cutoff (Hz), reso (0..1), env (filter envelope octaves),
// fenvdecay (s), attack, decay, sustain, release (s / level), drive, detune (unison cents),
// vibrato (cents); for drums tune (pitch factor), length (decay factor), tone and drive.
// Mixer parameters: gain (dB), pan (-1..1), octave (register of riffs and chords; melodies are
// absolute), verb, delay, duck, chorus (0..1 amounts),
// lowcut, highcut (Hz), role (overrides the preset's role).
class Presets {
public:
    static bool Exists(const std::string& name);
    static bool IsDrum(const std::string& name);
    static bool IsParam(const std::string& key);

    // The preset with the track's parameters applied. Unknown names give a sine.
    static Instrument Make(const std::string& name,
                           const std::map<std::string, std::string>& params);
};

}  // namespace cadence::synth
