#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/synth/music/Song.h"

namespace cadence::synth {

// Reads the plain-text song format. A line is a directive and its arguments; indented lines
// belong to the block opened by the last unindented one; a word starting with '#' begins a
// comment.
//
//   title Neon Avenue            key A minor         tempo 100        seed 7
//   swing 0.2 [8]                delay of off-beat 16ths (or 8ths) as a fraction of a step
//   reverb size=.. damping=.. predelay=..    delay beats=.. feedback=.. tone=..
//   master crackle=.. highcut=.. drive=..
//   track <name> <preset> [key=value ...]    gain pan octave verb delay duck chorus ...
//   drums <name>       then lines "<drum track> <steps>"   (x X o r .)
//   chords <name>      then chord symbols, one bar each, "Am:2" for two bars, "G:.5" half
//   riff <name>        then chord-relative steps (0-8 c - .)
//   melody <name>      then notes "A4:2" (steps), ".:4" rests, "!" accent, "?" soft;
//                      a note without ":n" keeps the last length; "|" is ignored
//   section <name> <bars> [chords=<name>] [sweep=<hz>..<hz>] [riser=<bars>] [crash]
//                         [fadein] [fadeout]
//                      then lines "<track or drums> <block>[*n] ..."
//
// Step strings may contain spaces and '|' for readability. Every block is a whole number of
// bars. Errors name the source and line.
class SongParser {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static Song Parse(std::string_view text, const std::string& source);
};

}  // namespace cadence::synth
