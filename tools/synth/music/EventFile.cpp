/*
 * Builds the JSON text of a song's events from its timeline. Write adds the header fields and the
 * track, section and beat lists directly, then gathers events from four separate timeline lists,
 * sorts them together and hands the whole to DumpByLine. Keys appear in the order they are
 * assigned, because the JSON type keeps insertion order, so moving an assignment changes the
 * output. Seconds are derived from sample positions through the timeline.
 */
#include "tools/synth/music/EventFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/music/Pitch.h"

namespace cadence::synth {
namespace {

using nlohmann::ordered_json;

// Starts an event with the keys common to all types; callers append their own after these.
ordered_json At(const Timeline& timeline, const std::string& type, std::int64_t sample) {
    ordered_json event;
    event["type"] = type;
    event["time"] = timeline.Seconds(sample);
    event["sample"] = sample;
    return event;
}

// Converts the difference in samples once, so both durations describe the same count.
void Span(ordered_json& event, const Timeline& timeline, std::int64_t start, std::int64_t end) {
    event["duration"] = timeline.Seconds(end - start);
    event["durationSamples"] = end - start;
}

// One top-level key per line and one array element per line: small enough to diff and read.
std::string DumpByLine(const ordered_json& root) {
    std::string out = "{\n";
    bool first = true;
    for (const auto& [key, value] : root.items()) {
        out += first ? "" : ",\n";
        first = false;
        // Passing the key through the JSON type adds the quotes and any escapes.
        out += ordered_json(key).dump() + ": ";
        // Only a list of objects is spread over lines. The empty test has to come before front(),
        // which is not defined for an empty array.
        if (!value.is_array() || value.empty() || !value.front().is_object()) {
            out += value.dump();
            continue;
        }
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i)
            out += "  " + value[i].dump() + (i + 1 < value.size() ? ",\n" : "\n");
        out += "]";
    }
    return out + "\n}\n";
}

}  // namespace

std::string EventFile::Write(const std::string& name, const Song& song, const Timeline& timeline,
                             std::size_t audioFrames) {
    ordered_json root;
    root["name"] = name;
    root["title"] = song.title;
    root["artist"] = "Cadence Sound Lab";
    root["key"] = song.key;
    root["bpm"] = song.tempo;
    root["sampleRate"] = kSampleRate;
    root["beatsPerBar"] = Song::kStepsPerBar / Song::kStepsPerBeat;
    root["stepsPerBeat"] = Song::kStepsPerBeat;
    root["swing"] = song.swing;
    // This is the length of the rendered audio, so it can differ from musicEnd, which marks the
    // end of the last bar.
    root["length"] = static_cast<double>(audioFrames) / kSampleRate;
    root["musicEnd"] = timeline.Seconds(timeline.musicEnd);

    root["tracks"] = ordered_json::array();
    for (const Timeline::TrackInfo& track : timeline.tracks)
        root["tracks"].push_back(
            {{"name", track.name}, {"preset", track.preset}, {"role", track.instrument.role}});

    root["sections"] = ordered_json::array();
    for (const Timeline::SectionSpan& span : timeline.sections) {
        ordered_json section;
        section["name"] = span.name;
        section["time"] = timeline.Seconds(span.start);
        section["sample"] = span.start;
        section["end"] = timeline.Seconds(span.end);
        section["endSample"] = span.end;
        section["firstBar"] = span.firstBar;
        section["bars"] = span.bars;
        root["sections"].push_back(section);
    }

    const int beatsPerBar = Song::kStepsPerBar / Song::kStepsPerBeat;
    root["beats"] = ordered_json::array();
    for (std::size_t i = 0; i < timeline.beats.size(); ++i) {
        // Bars and beats count from 0: with four beats to a bar, index 6 is bar 1, beat 2.
        root["beats"].push_back({{"time", timeline.Seconds(timeline.beats[i])},
                                 {"sample", timeline.beats[i]},
                                 {"bar", static_cast<int>(i) / beatsPerBar},
                                 {"beat", static_cast<int>(i) % beatsPerBar}});
    }

    // Events are gathered with a sort key so that the order is total and stable.
    std::vector<std::pair<std::pair<std::int64_t, int>, ordered_json>> events;
    // The second half of the key ranks events on the same sample: sections 0, chords 1, notes 2
    // plus their track index, effects 1000. A reader going through in order thus learns the
    // section and chord before the notes that start with them.
    for (const Timeline::SectionSpan& span : timeline.sections) {
        ordered_json event = At(timeline, "section", span.start);
        event["name"] = span.name;
        event["bars"] = span.bars;
        events.push_back({{span.start, 0}, event});
    }
    for (const Timeline::ChordChange& chord : timeline.chords) {
        ordered_json event = At(timeline, "chord", chord.start);
        event["symbol"] = chord.symbol;
        event["notes"] = chord.notes;
        // Runs parallel to notes, one name per pitch in the same order.
        ordered_json names = ordered_json::array();
        for (int midi : chord.notes)
            names.push_back(Pitch::Name(midi));
        event["names"] = names;
        Span(event, timeline, chord.start, chord.end);
        events.push_back({{chord.start, 1}, event});
    }
    // The threshold for a held note is the length of the first beat in samples, 22050 at 120 bpm
    // without any shift from the groove. With fewer than two beats it falls back to 1.
    const std::int64_t beat = timeline.beats.size() > 1 ? timeline.beats[1] - timeline.beats[0] : 1;
    for (const Timeline::Note& note : timeline.notes) {
        const Timeline::TrackInfo& track = timeline.tracks[static_cast<std::size_t>(note.track)];
        // A drum event uses its role, such as hat, as the type. Other tracks share the type "note"
        // and carry the role as a separate key.
        ordered_json event =
            At(timeline, track.instrument.drum ? track.instrument.role : "note", note.start);
        event["track"] = track.name;
        // Drum hits are stored with pitch -1 and no length, so pitch, duration and held are left
        // out for them.
        if (!track.instrument.drum) {
            event["role"] = track.instrument.role;
            event["pitch"] = note.midi;
            event["name"] = Pitch::Name(note.midi);
        }
        // Rounds to three decimals. The division is done in double so that 0.82 prints as 0.82 and
        // not with the long tail of a widened float.
        event["velocity"] = std::round(note.velocity * 1000.0f) / 1000.0;
        if (!track.instrument.drum) {
            Span(event, timeline, note.start, note.end);
            event["held"] = note.end - note.start >= beat;
        }
        events.push_back({{note.start, 2 + note.track}, event});
    }
    for (const Timeline::Effect& effect : timeline.effects) {
        const bool crash = effect.kind == Timeline::Effect::Kind::Crash;
        ordered_json event = At(timeline, crash ? "crash" : "riser", effect.start);
        // A crash is a single moment on no song track, so it gets a fixed track name and no
        // duration. A riser is the reverse, with a duration but neither track nor velocity.
        if (crash) {
            event["track"] = "fx";
            event["velocity"] = std::round(effect.velocity * 1000.0f) / 1000.0;
        } else {
            Span(event, timeline, effect.start, effect.end);
        }
        events.push_back({{effect.start, 1000}, event});
    }
    // Compares the keys alone, not the JSON. Equal keys keep the order in which they were added,
    // so the notes of one chord on a track stay in rising pitch as the arranger sorted them.
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    root["events"] = ordered_json::array();
    // Moves the events out, leaving the list unusable afterwards.
    for (auto& [key, event] : events)
        root["events"].push_back(std::move(event));
    return DumpByLine(root);
}

}  // namespace cadence::synth
