#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cadence::synth {

// Note names as musicians write them: letter, optional # or b, octave ("A4" = MIDI 69,
// "C#5", "Bb2"). Pitch classes are the same without the octave.
class Pitch {
public:
    static std::optional<int> ParseNote(std::string_view text);
    static std::optional<int> ParsePitchClass(std::string_view text);
    static std::string Name(int midi);
    static double Hz(double midi);
};

}  // namespace cadence::synth
