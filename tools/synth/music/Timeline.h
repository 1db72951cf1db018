#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/music/Song.h"
#include "tools/synth/voices/Instrument.h"

namespace cadence::synth {

// Everything a song plays, in samples from the start: what the renderer sounds and what the
// event file lists, made once so that the two can never disagree.
struct Timeline {
    struct TrackInfo {
        std::string name;
        std::string preset;
        Instrument instrument;
    };

    // A drum hit (midi -1, end == start) or a note.
    struct Note {
        int track = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
        int midi = -1;
        float velocity = 0.8f;
    };

    struct ChordChange {
        std::int64_t start = 0;
        std::int64_t end = 0;
        std::string symbol;
        std::vector<int> notes;  // chord tones from the root in octave 3, slash bass first
    };

    struct SectionSpan {
        std::string name;
        std::int64_t start = 0;
        std::int64_t end = 0;
        int firstBar = 0;
        int bars = 0;
        const Song::Section* source = nullptr;
    };

    // Section effects that are not notes of a track.
    struct Effect {
        enum class Kind { Crash, Riser };
        Kind kind = Kind::Crash;
        std::int64_t start = 0;
        std::int64_t end = 0;
        float velocity = 0.4f;
    };

    double tempo = 120.0;
    std::int64_t musicEnd = 0;        // end of the last bar
    std::vector<std::int64_t> beats;  // every quarter note, bar lines at multiples of 4
    std::vector<TrackInfo> tracks;
    std::vector<Note> notes;  // sorted by start, then track
    std::vector<ChordChange> chords;
    std::vector<SectionSpan> sections;
    std::vector<Effect> effects;

    double Seconds(std::int64_t sample) const;
};

}  // namespace cadence::synth
