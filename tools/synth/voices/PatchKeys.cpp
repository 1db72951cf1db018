/*
 * Checks key=value pairs given as text and writes them into an instrument. One table drives both
 * entry points: a row holds a name, the kind of instrument it fits, its limits or words, and a
 * setter. Apply finds the row, has Value turn the text into a double and passes that to the
 * setter. Describe turns the same rows into a listing, so the listing and the checks cannot drift
 * apart. Words travel through the same double, as their index in the row's list.
 */
#include "tools/synth/voices/PatchKeys.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

namespace cadence::synth {
namespace {

enum class Applies { Drum, Tone, Any };

// Setters take a double for numbers, switches, counts and words alike, which lets them share one
// table. min, max and whole are ignored when words is filled.
struct Key {
    const char* name;
    Applies applies;
    double min = 0.0;
    double max = 1.0;
    bool whole = false;
    std::vector<std::string> words;  // non-empty: the value is one of these, set by its index
    std::function<void(Instrument&, double)> set;  // empty for mixer keys
};

constexpr double kSeconds = 30.0;  // upper bound of any envelope or modulation time

// Captures a pointer to member, so one lambda serves the double fields of the patch; counts, enums
// and flags need their own lambda to convert.
std::function<void(Instrument&, double)> Tone(double TonePatch::*field) {
    return [field](Instrument& i, double v) { i.tonePatch.*field = v; };
}

std::function<void(Instrument&, double)> Amp(double Envelope::Shape::*field) {
    return [field](Instrument& i, double v) { i.tonePatch.amp.*field = v; };
}

std::function<void(Instrument&, double)> FilterEnv(double Envelope::Shape::*field) {
    return [field](Instrument& i, double v) { i.tonePatch.filterEnv.*field = v; };
}

std::function<void(Instrument&, double)> Drum(double DrumPatch::*field) {
    return [field](Instrument& i, double v) { i.drumPatch.*field = v; };
}

// The position of a word is the number SetWave casts to Wave, so moving a word changes the wave
// that existing text selects.
const std::vector<std::string> kWaves = {"sine", "saw", "square", "triangle"};
const std::vector<std::string> kRoles = {"kick", "snare", "clap",   "hat",  "crash",
                                         "perc", "bass",  "chords", "lead", "arp"};

std::function<void(Instrument&, double)> SetWave(Wave TonePatch::*field) {
    return [field](Instrument& i, double v) { i.tonePatch.*field = static_cast<Wave>(v); };
}

// Word lists follow the order of their enums.
const std::vector<Key>& Table() {
    // Built on the first call and kept for the program's life. That call has to come after kWaves
    // and kRoles above are constructed, as the rows copy them. The name alone does not identify a
    // row: drive appears once for drums and once for pitched voices, with different targets. Rows
    // without a setter are mixer keys.
    static const std::vector<Key> kKeys = {
        // Any instrument.
        {"role", Applies::Any, 0, 0, false, kRoles,
         [](Instrument& i, double v) { i.role = kRoles[static_cast<std::size_t>(v)]; }},
        {"octave",
         Applies::Any,
         0,
         8,
         true,
         {},
         [](Instrument& i, double v) { i.octave = static_cast<int>(v); }},
        // Mixer.
        {"gain", Applies::Any, -60, 24, false, {}, {}},
        {"pan", Applies::Any, -1, 1, false, {}, {}},
        {"verb", Applies::Any, 0, 1, false, {}, {}},
        {"delay", Applies::Any, 0, 1, false, {}, {}},
        {"duck", Applies::Any, 0, 1, false, {}, {}},
        {"chorus", Applies::Any, 0, 1, false, {}, {}},
        {"lowcut", Applies::Any, 0, 20000, false, {}, {}},
        {"highcut", Applies::Any, 0, 20000, false, {}, {}},
        // Drums.
        {"kind",
         Applies::Drum,
         0,
         0,
         false,
         {"kick", "snare", "clap", "hat", "openhat", "crash", "rim", "shaker", "tom", "chipkick",
          "chipsnare", "chiphat"},
         [](Instrument& i, double v) { i.drumPatch.kind = static_cast<DrumKind>(v); }},
        {"tune", Applies::Drum, 0.1, 8, false, {}, Drum(&DrumPatch::tune)},
        {"length", Applies::Drum, 0.05, 10, false, {}, Drum(&DrumPatch::length)},
        {"tone", Applies::Drum, 0, 1, false, {}, Drum(&DrumPatch::tone)},
        {"drive", Applies::Drum, 0, 4, false, {}, Drum(&DrumPatch::drive)},
        // Pitched voices: oscillators.
        {"wave", Applies::Tone, 0, 0, false, kWaves, SetWave(&TonePatch::wave1)},
        {"wave2", Applies::Tone, 0, 0, false, kWaves, SetWave(&TonePatch::wave2)},
        {"level2", Applies::Tone, 0, 4, false, {}, Tone(&TonePatch::level2)},
        {"semis2", Applies::Tone, -48, 48, false, {}, Tone(&TonePatch::semis2)},
        {"detune2", Applies::Tone, -100, 100, false, {}, Tone(&TonePatch::detune2)},
        {"pw", Applies::Tone, 0.05, 0.95, false, {}, Tone(&TonePatch::pulseWidth)},
        {"unison",
         Applies::Tone,
         1,
         16,
         true,
         {},
         [](Instrument& i, double v) { i.tonePatch.unison = static_cast<int>(v); }},
        {"detune", Applies::Tone, 0, 200, false, {}, Tone(&TonePatch::spread)},
        {"width", Applies::Tone, 0, 1, false, {}, Tone(&TonePatch::width)},
        {"sub", Applies::Tone, 0, 4, false, {}, Tone(&TonePatch::sub)},
        {"noise", Applies::Tone, 0, 4, false, {}, Tone(&TonePatch::noise)},
        {"fmratio", Applies::Tone, 0, 32, false, {}, Tone(&TonePatch::fmRatio)},
        {"fmindex", Applies::Tone, 0, 50, false, {}, Tone(&TonePatch::fmIndex)},
        {"fmdecay", Applies::Tone, 0, kSeconds, false, {}, Tone(&TonePatch::fmDecay)},
        // Amplitude envelope.
        {"attack", Applies::Tone, 0, kSeconds, false, {}, Amp(&Envelope::Shape::attack)},
        {"decay", Applies::Tone, 0, kSeconds, false, {}, Amp(&Envelope::Shape::decay)},
        {"sustain", Applies::Tone, 0, 1, false, {}, Amp(&Envelope::Shape::sustain)},
        {"release", Applies::Tone, 0, kSeconds, false, {}, Amp(&Envelope::Shape::release)},
        // Filter and its envelope.
        {"filter",
         Applies::Tone,
         0,
         1,
         true,
         {},
         [](Instrument& i, double v) { i.tonePatch.filter = v != 0.0; }},
        {"mode",
         Applies::Tone,
         0,
         0,
         false,
         {"lowpass", "bandpass", "highpass"},
         [](Instrument& i, double v) { i.tonePatch.mode = static_cast<Svf::Mode>(v); }},
        {"cutoff", Applies::Tone, 20, 20000, false, {}, Tone(&TonePatch::cutoff)},
        {"reso", Applies::Tone, 0, 0.98, false, {}, Tone(&TonePatch::resonance)},
        {"env", Applies::Tone, -8, 8, false, {}, Tone(&TonePatch::envOctaves)},
        {"fenvattack", Applies::Tone, 0, kSeconds, false, {}, FilterEnv(&Envelope::Shape::attack)},
        {"fenvdecay", Applies::Tone, 0, kSeconds, false, {}, FilterEnv(&Envelope::Shape::decay)},
        {"fenvsustain", Applies::Tone, 0, 1, false, {}, FilterEnv(&Envelope::Shape::sustain)},
        {"fenvrelease",
         Applies::Tone,
         0,
         kSeconds,
         false,
         {},
         FilterEnv(&Envelope::Shape::release)},
        {"keytrack", Applies::Tone, 0, 2, false, {}, Tone(&TonePatch::keyTrack)},
        // Pitch movement.
        {"vibrato", Applies::Tone, 0, 100, false, {}, Tone(&TonePatch::vibratoCents)},
        {"vibratorate", Applies::Tone, 0, 20, false, {}, Tone(&TonePatch::vibratoRate)},
        {"vibratodelay", Applies::Tone, 0, kSeconds, false, {}, Tone(&TonePatch::vibratoDelay)},
        {"drop", Applies::Tone, -48, 48, false, {}, Tone(&TonePatch::pitchDrop)},
        {"droptime", Applies::Tone, 0.001, 1, false, {}, Tone(&TonePatch::pitchDropTime)},
        // Colour and level.
        {"drive", Applies::Tone, 0, 4, false, {}, Tone(&TonePatch::drive)},
        {"crush", Applies::Tone, 0, 16, false, {}, Tone(&TonePatch::crushBits)},
        {"level", Applies::Tone, 0, 4, false, {}, Tone(&TonePatch::level)},
    };
    return kKeys;
}

// %g drops trailing zeros, so 20.0 prints as 20. It keeps six significant digits, enough for the
// limits in the table.
std::string Format(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Gives 20..20000 for cutoff and lowpass|bandpass|highpass for mode; Apply's error and Describe
// both use it.
std::string Range(const Key& key) {
    if (key.words.empty()) return Format(key.min) + ".." + Format(key.max);
    std::string words;
    for (const std::string& word : key.words)
        words += (words.empty() ? "" : "|") + word;
    return words;
}

// An empty result means the text is refused. For a word key the number is the index, so square in
// kWaves gives 2; the match is exact, so case matters.
std::optional<double> Value(const Key& key, const std::string& text) {
    if (!key.words.empty()) {
        for (std::size_t i = 0; i < key.words.size(); ++i)
            if (key.words[i] == text) return static_cast<double>(i);
        return std::nullopt;
    }
    double value = 0.0;
    // from_chars ignores the locale and stops at the first character it cannot use, so the end is
    // compared as well: 120hz stops after 120 and is refused. Empty text fails with an error code.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The isfinite test is needed for nan, which from_chars accepts and which passes both range
    // comparisons. Both limits are allowed, and a whole key takes 4 or 4.0 but not 4.5.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) ||
        value < key.min || value > key.max || (key.whole && value != std::floor(value)))
        return std::nullopt;
    return value;
}

}  // namespace

// An empty result means success. On either kind of error the instrument is left as it was.
std::optional<std::string> PatchKeys::Apply(Instrument& instrument, const std::string& key,
                                            const std::string& value) {
    // The drum flag decides which rows fit, so it has to be set before keys are applied.
    const Applies kind = instrument.drum ? Applies::Drum : Applies::Tone;
    for (const Key& entry : Table()) {
        // A row for the other kind is passed over and not refused at once, so the search can still
        // reach a second row of the same name, as with drive.
        if (entry.name != key || (entry.applies != kind && entry.applies != Applies::Any)) continue;
        const std::optional<double> number = Value(entry, value);
        if (!number) return key + "=" + value + " is not in " + Range(entry);
        // Mixer rows have an empty function, and calling one would throw std::bad_function_call.
        if (entry.set) entry.set(instrument, *number);
        return std::nullopt;
    }
    // Also reached by a key that exists for the other kind: cutoff on a drum is reported as
    // unknown.
    return "unknown key for a " + std::string(instrument.drum ? "drum" : "pitched") +
           " instrument: " + key;
}

std::vector<PatchKeys::Description> PatchKeys::Describe() {
    std::vector<Description> keys;
    for (const Key& entry : Table()) {
        const char* applies = entry.applies == Applies::Drum   ? "drum"
                              : entry.applies == Applies::Tone ? "tone"
                                                               : "any";
        // The mixer flag is derived from the missing setter, so a new row without one is listed as
        // a mixer key.
        keys.push_back({entry.name, applies, Range(entry), !entry.set});
    }
    return keys;
}

}  // namespace cadence::synth
