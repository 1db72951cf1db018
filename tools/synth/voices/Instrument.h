#pragma once

#include <string>

#include "tools/synth/dsp/Envelope.h"
#include "tools/synth/dsp/Oscillator.h"
#include "tools/synth/dsp/Svf.h"

namespace cadence::synth {

enum class DrumKind {
    Kick,
    Snare,
    Clap,
    Hat,
    OpenHat,
    Crash,
    Rim,
    Shaker,
    Tom,
    ChipKick,
    ChipSnare,
    ChipHat
};

// A drum voice: the kind picks the synthesis, the rest shape it.
struct DrumPatch {
    DrumKind kind = DrumKind::Kick;
    double tune = 1.0;    // pitch factor
    double length = 1.0;  // decay factor
    double tone = 0.5;    // 0 dark/soft .. 1 bright/hard
    double drive = 0.0;

    bool operator==(const DrumPatch&) const = default;
};

// A pitched voice: up to two oscillators (with unison copies), sub and noise, or a two-operator
// FM pair; a state-variable filter with its own envelope; vibrato, a pitch drop, drive and a
// bit crusher.
struct TonePatch {
    Wave wave1 = Wave::Saw;
    Wave wave2 = Wave::Saw;
    double level2 = 0.0;
    double semis2 = 0.0;
    double detune2 = 0.0;  // cents
    double pulseWidth = 0.5;
    int unison = 1;
    double spread = 0.0;  // cents between the outermost unison copies
    double width = 0.0;   // stereo spread of the copies, 0..1
    double sub = 0.0;
    double noise = 0.0;
    double fmRatio = 0.0;  // 0: no FM; else the modulator's frequency ratio
    double fmIndex = 0.0;
    double fmDecay = 0.0;  // s; 0 keeps the index constant
    Envelope::Shape amp{0.005, 0.3, 0.8, 0.15};
    bool filter = true;
    Svf::Mode mode = Svf::Mode::LowPass;
    double cutoff = 18000.0;
    double resonance = 0.0;
    double envOctaves = 0.0;  // filter envelope depth
    Envelope::Shape filterEnv{0.002, 0.3, 0.0, 0.3};
    double keyTrack = 0.0;  // 1: the cutoff follows the note
    double vibratoRate = 5.0;
    double vibratoCents = 0.0;
    double vibratoDelay = 0.25;
    double pitchDrop = 0.0;  // semitones above the note at the start
    double pitchDropTime = 0.03;
    double drive = 0.0;
    double crushBits = 0.0;  // 0: off
    double level = 1.0;

    bool operator==(const TonePatch&) const = default;
};

// What a track plays with: one of the two patches, its role in the music and its default
// register.
struct Instrument {
    bool drum = false;
    DrumPatch drumPatch;
    TonePatch tonePatch;
    std::string role;  // kick, snare, clap, hat, crash, perc, bass, chords, lead, arp
    int octave = 4;

    bool operator==(const Instrument&) const = default;
};

}  // namespace cadence::synth
