/*
 * Turns a song's JSON text into a SongEvents and answers questions about its beat grid. Load reads
 * the file and passes the text to Parse, which calls Read to check the header values, copy the
 * lists and sort them by sample. Errors leave as std::runtime_error, with the file name put in
 * front by Load. The bar lookups search the beats list, and BarAt needs it sorted.
 */
#include "tools/chartgen/SongEvents.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace cadence::chartgen {
namespace {

using Json = nlohmann::json;

// An unknown type becomes Other instead of an error, so a file may hold event types that charts do
// not use.
SongEvents::Kind KindOf(const std::string& type) {
    // Crashes, risers and section marks are not used: sections come from their own list.
    static const std::map<std::string, SongEvents::Kind, std::less<>> kKinds = {
        {"kick", SongEvents::Kind::Kick},   {"snare", SongEvents::Kind::Snare},
        {"clap", SongEvents::Kind::Clap},   {"hat", SongEvents::Kind::Hat},
        {"perc", SongEvents::Kind::Perc},   {"note", SongEvents::Kind::Note},
        {"chord", SongEvents::Kind::Chord},
    };
    const auto found = kKinds.find(type);
    return found == kKinds.end() ? SongEvents::Kind::Other : found->second;
}

SongEvents::Role RoleOf(const std::string& role) {
    if (role == "bass") return SongEvents::Role::Bass;
    if (role == "chords") return SongEvents::Role::Chords;
    if (role == "lead") return SongEvents::Role::Lead;
    if (role == "arp") return SongEvents::Role::Arp;
    return SongEvents::Role::None;
}

// Only type and sample are required: at() throws without them, while the other fields fall back to
// a default. A field that is present with the wrong type still throws.
SongEvents::Event EventOf(const Json& json) {
    SongEvents::Event event;
    event.kind = KindOf(json.at("type").get<std::string>());
    event.sample = json.at("sample").get<std::int64_t>();
    event.role = RoleOf(json.value("role", std::string()));
    event.pitch = json.value("pitch", 0);
    event.velocity = json.value("velocity", 0.0f);
    event.durationSamples = json.value("durationSamples", std::int64_t{0});
    event.held = json.value("held", false);
    if (const auto notes = json.find("notes"); notes != json.end() && notes->is_array())
        event.chordSize = static_cast<int>(notes->size());
    return event;
}

// The stable sort keeps events of the same sample in file order, so the result does not depend on
// the sorting algorithm.
template <typename T>
void SortBySample(std::vector<T>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const T& a, const T& b) { return a.sample < b.sample; });
}

SongEvents Read(const Json& json) {
    SongEvents song;
    song.name = json.at("name").get<std::string>();
    song.bpm = json.at("bpm").get<double>();
    song.sampleRate = json.at("sampleRate").get<int>();
    song.beatsPerBar = json.at("beatsPerBar").get<int>();
    // Checked before the first use: Samples multiplies by the rate just below, and Seconds divides
    // by it.
    if (song.sampleRate <= 0 || song.beatsPerBar <= 0)
        throw std::runtime_error("sampleRate and beatsPerBar must be positive");
    // The synthesizer's own tempo range, with room either side.
    if (!(song.bpm >= 20.0 && song.bpm <= 400.0))
        throw std::runtime_error("bpm " + json.at("bpm").dump() + " is not in 20..400");
    song.lengthSamples = song.Samples(json.at("length").get<double>());
    for (const Json& section : json.at("sections"))
        song.sections.push_back({section.at("name").get<std::string>(),
                                 section.at("sample").get<std::int64_t>(),
                                 section.at("endSample").get<std::int64_t>(),
                                 section.at("firstBar").get<int>(), section.at("bars").get<int>()});
    for (const Json& beat : json.at("beats"))
        song.beats.push_back({beat.at("sample").get<std::int64_t>(), beat.at("bar").get<int>(),
                              beat.at("beat").get<int>()});
    for (const Json& event : json.at("events"))
        song.events.push_back(EventOf(event));
    SortBySample(song.sections);
    SortBySample(song.beats);
    SortBySample(song.events);
    // SongEnergy::ChartEnd takes the first and last beat without a check of its own.
    if (song.beats.empty()) throw std::runtime_error("no beats");
    return song;
}

}  // namespace

// At 120 bpm and 48000 samples per second a beat is 60 / 120 * 48000 = 24000 samples. Other tempos
// are rounded to a whole sample, so adding up many beats drifts from the beats list.
std::int64_t SongEvents::BeatSamples() const {
    return std::llround(60.0 / bpm * sampleRate);
}

std::int64_t SongEvents::Samples(double seconds) const {
    return std::llround(seconds * sampleRate);
}

double SongEvents::Seconds(std::int64_t samples) const {
    return static_cast<double>(samples) / sampleRate;
}

std::int64_t SongEvents::BarSample(int bar) const {
    const auto found = std::find_if(beats.begin(), beats.end(), [bar](const Beat& beat) {
        return beat.bar == bar && beat.beat == 0;
    });
    return found == beats.end() ? -1 : found->sample;
}

// Steps back from the first beat after the sample, so a sample exactly on a beat belongs to that
// beat, and one past the last beat gets the last beat's bar.
int SongEvents::BarAt(std::int64_t sample) const {
    const auto after =
        std::upper_bound(beats.begin(), beats.end(), sample,
                         [](std::int64_t value, const Beat& beat) { return value < beat.sample; });
    return after == beats.begin() ? 0 : std::prev(after)->bar;
}

// The JSON library's exceptions do not derive from std::runtime_error; without this conversion
// they would slip past the catch in Load and lose the file name. The errors Read throws itself
// pass through unchanged.
SongEvents SongEvents::Parse(std::string_view text) {
    try {
        return Read(Json::parse(text));
    } catch (const Json::exception& error) {
        throw std::runtime_error(error.what());
    }
}

SongEvents SongEvents::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return Parse(text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

}  // namespace cadence::chartgen
