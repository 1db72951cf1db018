#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/synth/music/Chord.h"

namespace cadence::synth {

// A song as written in a .song file (see SongParser.h for the format): the tracks with their
// instruments, the building blocks (drum patterns, chord progressions, chord-relative riffs,
// melodies) and the sections that arrange them.
struct Song {
    static constexpr int kStepsPerBar = 16;
    static constexpr int kStepsPerBeat = 4;

    struct Track {
        std::string name;
        std::string preset;
        std::map<std::string, std::string> params;
        int line = 0;
    };

    // Step strings: x hit, X accent, o ghost, r two quick hits, . rest.
    struct DrumPattern {
        int bars = 1;
        std::map<std::string, std::string> lanes;  // drum track -> steps
    };

    struct ChordSlot {
        Chord chord;
        double steps = kStepsPerBar;
    };

    // Chord-relative step string: 1-4 chord tones from the root up, 5-8 the same an octave
    // higher, 0 the root an octave lower, c the whole chord, - hold, . rest.
    struct Riff {
        int bars = 1;
        std::string steps;
    };

    struct MelodyNote {
        int midi = -1;  // -1 is a rest
        double steps = 1.0;
        float velocity = 0.8f;
    };

    struct Melody {
        int bars = 1;
        std::vector<MelodyNote> notes;
    };

    // One line of a section: a track (or "drums") and the blocks it plays in turn, repeated
    // until the section ends.
    struct Part {
        std::string track;
        std::vector<std::string> items;
    };

    struct Section {
        std::string name;
        int bars = 1;
        std::string chords;      // progression name; empty keeps the previous one
        double sweepFrom = 0.0;  // Hz of a low-pass over the music in this section, 0 = none
        double sweepTo = 0.0;
        int riserBars = 0;   // noise riser over the last bars
        bool crash = false;  // cymbal on the first beat
        bool fadeIn = false;
        bool fadeOut = false;
        std::vector<Part> parts;
        int line = 0;
    };

    std::string title;
    std::string key;
    double tempo = 120.0;
    double swing = 0.0;  // fraction of a step that off-beat steps are delayed
    int swingSteps = 1;  // 1: swing the off 16ths, 2: swing the off 8ths
    std::uint64_t seed = 1;
    std::map<std::string, double> reverb;
    std::map<std::string, double> delay;
    std::map<std::string, double> master;

    std::vector<Track> tracks;
    std::map<std::string, DrumPattern> drums;
    std::map<std::string, std::vector<ChordSlot>> progressions;
    std::map<std::string, Riff> riffs;
    std::map<std::string, Melody> melodies;
    std::vector<Section> sections;

    int TotalBars() const;
    const Track* FindTrack(const std::string& name) const;
};

}  // namespace cadence::synth
