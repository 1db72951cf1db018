#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace cadence::chartgen {

// The synthesizer's note events of one song, as far as charts need them. Times are sample
// frames from the first sample of the decoded audio; the file's seconds are not used, so
// equal times compare equal.
struct SongEvents {
    enum class Kind { Kick, Snare, Clap, Hat, Perc, Note, Chord, Other };
    enum class Role { None, Bass, Chords, Lead, Arp };

    struct Event {
        Kind kind = Kind::Other;
        std::int64_t sample = 0;
        Role role = Role::None;
        int pitch = 0;
        float velocity = 0;
        std::int64_t durationSamples = 0;
        bool held = false;
        int chordSize = 0;  // number of chord notes
    };
    struct Beat {
        std::int64_t sample = 0;
        int bar = 0;
        int beat = 0;  // 0 is the downbeat
    };
    struct Section {
        std::string name;
        std::int64_t sample = 0;
        std::int64_t endSample = 0;
        int firstBar = 0;
        int bars = 0;
    };

    std::string name;
    double bpm = 0;
    int sampleRate = 0;
    int beatsPerBar = 0;
    std::int64_t lengthSamples = 0;  // the audio
    std::vector<Section> sections;   // in time order
    std::vector<Beat> beats;         // in time order
    std::vector<Event> events;       // in time order

    std::int64_t BeatSamples() const;
    std::int64_t Samples(double seconds) const;
    double Seconds(std::int64_t samples) const;
    // The sample of the downbeat of `bar`, or -1 when the song has no such bar.
    std::int64_t BarSample(int bar) const;
    // The bar a sample falls in (0 before the first beat).
    int BarAt(std::int64_t sample) const;

    // Reads an event file's JSON text; throws std::runtime_error naming what is wrong.
    static SongEvents Parse(std::string_view json);
    static SongEvents Load(const std::filesystem::path& file);
};

}  // namespace cadence::chartgen
