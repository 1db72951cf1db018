#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cadence::synth {

// A chord symbol as in a lead sheet: root, quality, optional slash bass ("Am7", "Fmaj9",
// "Dsus4", "C/E", "G7"). Intervals are semitones above the root, ascending, root first.
struct Chord {
    std::string symbol;
    int root = 0;  // pitch class
    int bass = 0;  // pitch class of the lowest note (the root unless a slash bass is given)
    std::vector<int> intervals;

    static std::optional<Chord> Parse(std::string_view symbol);

    // The chord's notes voiced as close as possible around `centre` (MIDI), moving as little
    // as possible from `previous` when given: the smooth voice leading of a keyboard player.
    std::vector<int> Voice(int centre, const std::vector<int>& previous) const;
};

}  // namespace cadence::synth
