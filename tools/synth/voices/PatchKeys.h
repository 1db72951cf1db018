#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// The one table of keys that shape an instrument, read both by the preset file and by the
// track lines of a song, so every field of a patch can be set from either. Besides the patch
// fields it names the mixer keys of a track (gain, pan, sends ...), which the renderer reads
// from the track itself.
class PatchKeys {
public:
    struct Description {
        std::string name;
        std::string appliesTo;  // "drum", "tone" or "any"
        std::string range;      // "0..1", or the words it takes
        bool mixer = false;
    };

    // Checks key=value for a drum or a tone instrument and sets the field it names (mixer
    // keys are only checked). Returns the reason when the key is unknown for that kind of
    // instrument or the value is not one it takes.
    static std::optional<std::string> Apply(Instrument& instrument, const std::string& key,
                                            const std::string& value);

    static std::vector<Description> Describe();
};

}  // namespace cadence::synth
