/*
 * Reads preset text into a list of named instruments and builds a track's instrument from one of
 * them. Parse goes line by line, collects the words into a map and applies them with PatchKeys,
 * throwing Error at the first fault. Make repeats that last step with a track's own keys on a
 * copy, so both sources obey the same rules.
 */
#include "tools/synth/voices/Presets.h"

#include <algorithm>
#include <sstream>

#include "tools/synth/voices/PatchKeys.h"
#include "tools/synth/voices/PresetText.h"

namespace cadence::synth {
namespace {

// Applies key=value words over an instrument; the message of the first bad one.
std::optional<std::string> ApplyAll(Instrument& instrument,
                                    const std::map<std::string, std::string>& params) {
    // The map sorts its keys, so the first bad one is the first by name and not as written.
    for (const auto& [key, value] : params)
        if (auto error = PatchKeys::Apply(instrument, key, value)) return error;
    return std::nullopt;
}

}  // namespace

Presets Presets::Parse(std::string_view text, const std::string& source) {
    Presets presets;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const auto fail = [&](const std::string& message) {
            throw Error(source + ":" + std::to_string(number) + ": " + message);
        };
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string name, kind;
        // Blank and comment lines are skipped after being counted, so reported line numbers stay
        // right.
        if (!(words >> name)) continue;
        if (!(words >> kind) || (kind != "drum" && kind != "tone"))
            fail("expected <name> drum|tone key=value ...");
        if (presets.Find(name)) fail("preset defined twice: " + name);
        Preset preset{name, {}};
        // Must precede ApplyAll, since the flag decides which keys fit.
        preset.instrument.drum = kind == "drum";
        std::map<std::string, std::string> params;
        for (std::string word; words >> word;) {
            const auto eq = word.find('=');
            if (eq == std::string::npos || eq == 0) fail("expected key=value: " + word);
            if (!params.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
                fail("key given twice: " + word.substr(0, eq));
        }
        if (auto error = ApplyAll(preset.instrument, params)) fail(*error);
        presets.presets_.push_back(std::move(preset));
    }
    return presets;
}

const Presets& Presets::Builtin() {
    // Parsed on the first call; if that throws, the next call tries again.
    static const Presets kBuiltin = Parse(PresetText(), kPresetSource);
    return kBuiltin;
}

// The pointer refers into presets_, so it holds while that list is unchanged.
const Instrument* Presets::Find(const std::string& name) const {
    const auto it = std::find_if(presets_.begin(), presets_.end(),
                                 [&](const Preset& preset) { return preset.name == name; });
    return it == presets_.end() ? nullptr : &it->instrument;
}

Instrument Presets::Make(const std::string& name,
                         const std::map<std::string, std::string>& params) const {
    const Instrument* preset = Find(name);
    if (!preset) throw Error("unknown preset: " + name);
    Instrument instrument = *preset;
    if (auto error = ApplyAll(instrument, params)) throw Error(*error);
    return instrument;
}

}  // namespace cadence::synth
