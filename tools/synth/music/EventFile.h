#pragma once

#include <string>

#include "tools/synth/music/Song.h"
#include "tools/synth/music/Timeline.h"

namespace cadence::synth {

// The note-event file of a rendered song (JSON), the input of the chart generator. Every time
// is given twice: "sample" (exact, frames at 44.1 kHz from the first sample of the decoded
// audio) and "time" (seconds, sample / 44100).
//
//   name, title, artist, key, bpm, sampleRate, beatsPerBar, stepsPerBeat, swing,
//   length (s of audio), musicEnd (s, end of the last bar),
//   tracks:   [{name, preset, role}]
//   sections: [{name, time, sample, end, endSample, firstBar, bars}]
//   beats:    [{time, sample, bar, beat}]          beat 0 is the downbeat of the bar
//   events:   sorted by sample, each with type, time, sample, and
//     kick | snare | clap | hat | crash | perc: track, velocity
//     note:    track, role (bass, chords, lead, arp), pitch (MIDI), name, velocity,
//              duration (s), durationSamples, held (at least one beat long)
//     chord:   symbol, notes (MIDI), names, duration, durationSamples
//     section: name, bars
//     riser:   duration, durationSamples (a noise swell leading into the next section)
class EventFile {
public:
    static std::string Write(const std::string& name, const Song& song, const Timeline& timeline,
                             std::size_t audioFrames);
};

}  // namespace cadence::synth
