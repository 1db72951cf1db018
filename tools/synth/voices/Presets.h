#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// The named instruments a track can use, read from a preset file (tools/synth/voices/
// presets.txt, built into the tool): one line per preset, "<name> drum|tone key=value ...",
// with the keys of PatchKeys, the same a song's track line takes.
class Presets {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    struct Preset {
        std::string name;
        Instrument instrument;
    };

    // Errors name the source and line.
    static Presets Parse(std::string_view text, const std::string& source);
    // The preset file built into the tool.
    static const Presets& Builtin();

    const Instrument* Find(const std::string& name) const;
    // The preset with a track's keys applied over it; throws Error naming the first key that
    // is unknown for that instrument or out of its range.
    Instrument Make(const std::string& name,
                    const std::map<std::string, std::string>& params) const;
    const std::vector<Preset>& All() const { return presets_; }

private:
    std::vector<Preset> presets_;
};

}  // namespace cadence::synth
