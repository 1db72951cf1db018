#include "tools/synth/voices/Presets.h"

#include <cstdlib>
#include <functional>
#include <set>

namespace cadence::synth {
namespace {

Instrument Drum(DrumKind kind, std::string role, double tune = 1.0, double length = 1.0,
                double tone = 0.5) {
    Instrument instrument;
    instrument.drum = true;
    instrument.drumPatch = {kind, tune, length, tone, 0.0};
    instrument.role = std::move(role);
    return instrument;
}

Instrument Tone(std::string role, int octave, const std::function<void(TonePatch&)>& shape) {
    Instrument instrument;
    instrument.role = std::move(role);
    instrument.octave = octave;
    shape(instrument.tonePatch);
    return instrument;
}

using Factory = std::function<Instrument()>;

const std::map<std::string, Factory>& Table() {
    static const std::map<std::string, Factory> kTable = {
        // Drums.
        {"kick", [] { return Drum(DrumKind::Kick, "kick"); }},
        {"kick808", [] { return Drum(DrumKind::Kick, "kick", 0.85, 2.4, 0.3); }},
        {"kicksoft", [] { return Drum(DrumKind::Kick, "kick", 0.95, 0.8, 0.1); }},
        {"snare", [] { return Drum(DrumKind::Snare, "snare"); }},
        {"snaresoft", [] { return Drum(DrumKind::Snare, "snare", 0.9, 0.8, 0.2); }},
        {"clap", [] { return Drum(DrumKind::Clap, "clap"); }},
        {"hat", [] { return Drum(DrumKind::Hat, "hat"); }},
        {"openhat", [] { return Drum(DrumKind::OpenHat, "hat"); }},
        {"crash", [] { return Drum(DrumKind::Crash, "crash"); }},
        {"rim", [] { return Drum(DrumKind::Rim, "perc"); }},
        {"shaker", [] { return Drum(DrumKind::Shaker, "hat"); }},
        {"tom", [] { return Drum(DrumKind::Tom, "perc"); }},
        {"chipkick", [] { return Drum(DrumKind::ChipKick, "kick"); }},
        {"chipsnare", [] { return Drum(DrumKind::ChipSnare, "snare"); }},
        {"chiphat", [] { return Drum(DrumKind::ChipHat, "hat"); }},

        // Basses.
        {"bass_saw",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.sub = 0.6;
                 p.cutoff = 380;
                 p.resonance = 0.25;
                 p.envOctaves = 2.5;
                 p.filterEnv = {0.002, 0.22, 0.15, 0.1};
                 p.amp = {0.003, 0.4, 0.85, 0.06};
                 p.level = 0.55;
             });
         }},
        {"bass_sub",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.wave2 = Wave::Triangle;
                 p.level2 = 0.15;
                 p.semis2 = 12;
                 p.filter = false;
                 p.drive = 0.3;
                 p.amp = {0.006, 0.5, 0.9, 0.08};
                 p.level = 0.8;
             });
         }},
        {"bass_reese",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Saw;
                 p.level2 = 1.0;
                 p.detune2 = 18;
                 p.unison = 2;
                 p.spread = 14;
                 p.width = 0.3;
                 p.sub = 0.8;
                 p.cutoff = 700;
                 p.resonance = 0.2;
                 p.drive = 0.5;
                 p.amp = {0.01, 0.5, 0.9, 0.1};
                 p.level = 0.35;
             });
         }},
        {"bass_square",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Square;
                 p.pulseWidth = 0.25;
                 p.filter = false;
                 p.crushBits = 6;
                 p.amp = {0.001, 0.2, 0.7, 0.02};
                 p.level = 0.3;
             });
         }},
        {"bass_upright",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Triangle;
                 p.sub = 0.7;
                 p.cutoff = 900;
                 p.envOctaves = 1.5;
                 p.filterEnv = {0.001, 0.12, 0.0, 0.1};
                 p.pitchDrop = 0.4;
                 p.pitchDropTime = 0.02;
                 p.amp = {0.002, 0.55, 0.0, 0.12};
                 p.noise = 0.05;
                 p.level = 0.9;
             });
         }},
        {"bass_pluck",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Square;
                 p.level2 = 0.5;
                 p.sub = 0.7;
                 p.cutoff = 250;
                 p.resonance = 0.35;
                 p.envOctaves = 3.0;
                 p.filterEnv = {0.001, 0.14, 0.0, 0.1};
                 p.amp = {0.002, 0.3, 0.5, 0.06};
                 p.level = 0.5;
             });
         }},
        {"bass_growl",
         [] {
             return Tone("bass", 2, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Square;
                 p.level2 = 0.8;
                 p.semis2 = 12;
                 p.detune2 = 8;
                 p.sub = 0.8;
                 p.cutoff = 300;
                 p.resonance = 0.55;
                 p.envOctaves = 3.5;
                 p.filterEnv = {0.005, 0.18, 0.25, 0.1};
                 p.drive = 1.2;
                 p.amp = {0.003, 0.3, 0.9, 0.05};
                 p.level = 0.35;
             });
         }},

        // Chords and pads.
        {"pad_super",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.unison = 7;
                 p.spread = 32;
                 p.width = 0.9;
                 p.cutoff = 3200;
                 p.resonance = 0.1;
                 p.amp = {0.35, 1.0, 0.9, 1.2};
                 p.level = 0.22;
             });
         }},
        {"pad_warm",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Triangle;
                 p.level2 = 0.6;
                 p.semis2 = 12;
                 p.unison = 3;
                 p.spread = 14;
                 p.width = 0.7;
                 p.cutoff = 1100;
                 p.amp = {0.6, 1.0, 0.9, 1.5};
                 p.vibratoCents = 4;
                 p.vibratoRate = 0.4;
                 p.level = 0.3;
             });
         }},
        {"pad_strings",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.unison = 5;
                 p.spread = 22;
                 p.width = 0.8;
                 p.cutoff = 2400;
                 p.amp = {0.45, 1.0, 0.95, 1.0};
                 p.vibratoCents = 7;
                 p.vibratoRate = 5.2;
                 p.vibratoDelay = 0.4;
                 p.level = 0.22;
             });
         }},
        {"keys_rhodes",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.fmRatio = 1.0;
                 p.fmIndex = 1.6;
                 p.fmDecay = 0.45;
                 p.filter = false;
                 p.amp = {0.003, 2.2, 0.0, 0.35};
                 p.wave2 = Wave::Sine;
                 p.level2 = 0.12;
                 p.semis2 = 24;
                 p.level = 0.4;
             });
         }},
        {"keys_piano",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Triangle;
                 p.wave2 = Wave::Saw;
                 p.level2 = 0.35;
                 p.detune2 = 3;
                 p.cutoff = 1200;
                 p.envOctaves = 2.2;
                 p.filterEnv = {0.001, 0.5, 0.0, 0.3};
                 p.keyTrack = 0.7;
                 p.amp = {0.002, 1.6, 0.0, 0.25};
                 p.level = 0.38;
             });
         }},
        {"stab_house",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Square;
                 p.level2 = 0.5;
                 p.semis2 = 12;
                 p.unison = 2;
                 p.spread = 12;
                 p.width = 0.5;
                 p.cutoff = 700;
                 p.resonance = 0.3;
                 p.envOctaves = 2.5;
                 p.filterEnv = {0.001, 0.2, 0.0, 0.1};
                 p.amp = {0.002, 0.35, 0.0, 0.12};
                 p.level = 0.3;
             });
         }},
        {"brass",
         [] {
             return Tone("chords", 4, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.unison = 3;
                 p.spread = 10;
                 p.width = 0.5;
                 p.cutoff = 700;
                 p.resonance = 0.15;
                 p.envOctaves = 2.0;
                 p.filterEnv = {0.05, 0.35, 0.35, 0.15};
                 p.amp = {0.03, 0.4, 0.75, 0.12};
                 p.vibratoCents = 8;
                 p.vibratoDelay = 0.3;
                 p.level = 0.3;
             });
         }},

        // Leads.
        {"lead_fm",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.fmRatio = 2.0;
                 p.fmIndex = 1.3;
                 p.fmDecay = 0.6;
                 p.filter = false;
                 p.amp = {0.005, 0.5, 0.7, 0.25};
                 p.vibratoCents = 14;
                 p.vibratoDelay = 0.25;
                 p.level = 0.4;
             });
         }},
        {"lead_saw",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.unison = 5;
                 p.spread = 24;
                 p.width = 0.6;
                 p.cutoff = 5200;
                 p.resonance = 0.1;
                 p.amp = {0.006, 0.4, 0.8, 0.2};
                 p.vibratoCents = 10;
                 p.level = 0.25;
             });
         }},
        {"lead_square",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Square;
                 p.pulseWidth = 0.5;
                 p.filter = false;
                 p.crushBits = 7;
                 p.amp = {0.001, 0.15, 0.75, 0.04};
                 p.vibratoCents = 18;
                 p.vibratoDelay = 0.18;
                 p.vibratoRate = 6.0;
                 p.level = 0.22;
             });
         }},
        {"lead_sine",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.wave2 = Wave::Triangle;
                 p.level2 = 0.25;
                 p.filter = false;
                 p.amp = {0.03, 0.5, 0.85, 0.4};
                 p.vibratoCents = 22;
                 p.vibratoRate = 5.5;
                 p.vibratoDelay = 0.15;
                 p.level = 0.45;
             });
         }},
        {"lead_flute",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.wave2 = Wave::Triangle;
                 p.level2 = 0.3;
                 p.semis2 = 12;
                 p.noise = 0.06;
                 p.cutoff = 5000;
                 p.amp = {0.04, 0.3, 0.8, 0.15};
                 p.vibratoCents = 16;
                 p.vibratoRate = 5.0;
                 p.vibratoDelay = 0.2;
                 p.level = 0.45;
             });
         }},
        {"lead_clarinet",
         [] {
             return Tone("lead", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Square;
                 p.pulseWidth = 0.5;
                 p.cutoff = 1800;
                 p.keyTrack = 0.5;
                 p.resonance = 0.1;
                 p.amp = {0.02, 0.3, 0.85, 0.12};
                 p.vibratoCents = 15;
                 p.vibratoRate = 5.5;
                 p.vibratoDelay = 0.2;
                 p.level = 0.28;
             });
         }},

        // Plucks, bells and arpeggios.
        {"pluck",
         [] {
             return Tone("arp", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Saw;
                 p.wave2 = Wave::Square;
                 p.level2 = 0.4;
                 p.detune2 = 7;
                 p.unison = 2;
                 p.spread = 10;
                 p.width = 0.5;
                 p.cutoff = 350;
                 p.resonance = 0.2;
                 p.envOctaves = 4.0;
                 p.filterEnv = {0.001, 0.18, 0.0, 0.15};
                 p.amp = {0.001, 0.35, 0.0, 0.15};
                 p.level = 0.3;
             });
         }},
        {"pluck_bell",
         [] {
             return Tone("arp", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.fmRatio = 3.5;
                 p.fmIndex = 2.0;
                 p.fmDecay = 0.25;
                 p.filter = false;
                 p.amp = {0.001, 0.9, 0.0, 0.3};
                 p.level = 0.35;
             });
         }},
        {"mallet",
         [] {
             return Tone("arp", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Sine;
                 p.fmRatio = 4.0;
                 p.fmIndex = 1.2;
                 p.fmDecay = 0.05;
                 p.wave2 = Wave::Sine;
                 p.level2 = 0.2;
                 p.semis2 = 24;
                 p.filter = false;
                 p.amp = {0.001, 0.55, 0.0, 0.2};
                 p.level = 0.5;
             });
         }},
        {"arp_chip",
         [] {
             return Tone("arp", 5, [](TonePatch& p) {
                 p.wave1 = Wave::Square;
                 p.pulseWidth = 0.125;
                 p.filter = false;
                 p.crushBits = 6;
                 p.amp = {0.001, 0.12, 0.3, 0.03};
                 p.level = 0.2;
             });
         }},
    };
    return kTable;
}

double ToDouble(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

void ApplyDrum(DrumPatch& p, const std::string& key, double v) {
    if (key == "tune")
        p.tune = v;
    else if (key == "length")
        p.length = v;
    else if (key == "tone")
        p.tone = v;
    else if (key == "drive")
        p.drive = v;
}

void ApplyTone(TonePatch& p, const std::string& key, double v) {
    if (key == "cutoff")
        p.cutoff = v;
    else if (key == "reso")
        p.resonance = v;
    else if (key == "env")
        p.envOctaves = v;
    else if (key == "attack")
        p.amp.attack = v;
    else if (key == "decay")
        p.amp.decay = v;
    else if (key == "sustain")
        p.amp.sustain = v;
    else if (key == "release")
        p.amp.release = v;
    else if (key == "drive")
        p.drive = v;
    else if (key == "detune")
        p.spread = v;
    else if (key == "vibrato")
        p.vibratoCents = v;
    else if (key == "fenvdecay")
        p.filterEnv.decay = v;
}

}  // namespace

bool Presets::Exists(const std::string& name) {
    return Table().contains(name);
}

bool Presets::IsDrum(const std::string& name) {
    const auto it = Table().find(name);
    return it != Table().end() && it->second().drum;
}

bool Presets::IsParam(const std::string& key) {
    static const std::set<std::string> kKeys = {
        "cutoff", "reso", "env",    "attack",  "decay",  "sustain",   "release", "drive",
        "detune", "tune", "length", "vibrato", "tone",   "fenvdecay", "gain",    "pan",
        "octave", "verb", "delay",  "duck",    "chorus", "lowcut",    "highcut", "role"};
    return kKeys.contains(key);
}

Instrument Presets::Make(const std::string& name,
                         const std::map<std::string, std::string>& params) {
    const auto it = Table().find(name);
    Instrument instrument = it != Table().end() ? it->second() : Tone("lead", 5, [](TonePatch&) {});
    for (const auto& [key, value] : params) {
        if (key == "role") {
            instrument.role = value;
        } else if (key == "octave") {
            instrument.octave = static_cast<int>(ToDouble(value));
        } else if (instrument.drum) {
            ApplyDrum(instrument.drumPatch, key, ToDouble(value));
        } else {
            ApplyTone(instrument.tonePatch, key, ToDouble(value));
        }
    }
    return instrument;
}

}  // namespace cadence::synth
