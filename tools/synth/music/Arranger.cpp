/*
 * Turns a song's sections, chord progressions and blocks into flat lists of notes, chord changes
 * and effects, placed in samples. Run walks the sections in order and keeps the current bar;
 * LaySection fills chordAt_ before it lays the parts, because LayRiff looks up the chord under a
 * step there. The Lay functions for blocks take a start step and return the step where the next
 * block begins, which is how a part is chained to the end of its section. Positions stay in steps
 * until SampleAt converts them. One random sequence serves all the parts, so adding a note changes
 * the velocities of those laid after it.
 */
#include "tools/synth/music/Arranger.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "tools/synth/dsp/AudioBuffer.h"
#include "tools/synth/dsp/Random.h"
#include "tools/synth/music/Groove.h"
#include "tools/synth/voices/Presets.h"

namespace cadence::synth {
namespace {

class Layout {
public:
    explicit Layout(const Song& song)
        : song_(song),
          random_(song.seed * 7919 + 17),
          groove_(song.swing, song.swingSteps),
          stepFrames_(60.0 / song.tempo / Song::kStepsPerBeat * kSampleRate) {}

    Timeline Run() {
        timeline_.tempo = song_.tempo;
        for (const Song::Track& track : song_.tracks)
            timeline_.tracks.push_back(
                {track.name, track.preset, Presets::Builtin().Make(track.preset, track.params)});
        const int totalSteps = song_.TotalBars() * Song::kStepsPerBar;
        // One entry per step of the whole song, so the absolute step number is the index.
        // LayChords fills a section's range when that section is laid.
        chordAt_.assign(static_cast<std::size_t>(totalSteps), nullptr);
        // An empty voicing tells Chord::Voice that the track has no earlier chord. The voicings
        // are not reset between sections, so voice leading carries on across a section boundary.
        voicings_.assign(song_.tracks.size(), {});

        int bar = 0;
        const std::string* progression = nullptr;
        for (const Song::Section& section : song_.sections) {
            // A section without chords reuses the progression of the last section that named one.
            // The first section has to name one, as there is nothing to inherit yet.
            if (!section.chords.empty()) progression = &section.chords;
            LaySection(section, bar, *progression);
            bar += section.bars;
        }
        timeline_.musicEnd = SampleAt(totalSteps);
        for (int beat = 0; beat < totalSteps / Song::kStepsPerBeat; ++beat)
            timeline_.beats.push_back(SampleAt(beat * Song::kStepsPerBeat));
        // Notes arrive part by part and lane by lane, so they are in time order only after this
        // sort. Notes on the same sample are ordered by track, then by pitch.
        std::sort(timeline_.notes.begin(), timeline_.notes.end(), [](const auto& a, const auto& b) {
            return std::tie(a.start, a.track, a.midi) < std::tie(b.start, b.track, b.midi);
        });
        // The move is needed because timeline_ is a member, which a plain return would copy. It
        // leaves the object spent, so Run is good for one call.
        return std::move(timeline_);
    }

private:
    // The groove shifts the position in step units before it is scaled to frames. Rounding the
    // absolute position, not a step length, keeps errors from adding up over the song. Fractional
    // steps are accepted, which LayDrums uses for rolls.
    std::int64_t SampleAt(double step) const {
        return std::llround(groove_.Warp(step) * stepFrames_);
    }

    // The first match wins if two tracks share a name; -1 means that none has it.
    int TrackIndex(const std::string& name) const {
        for (std::size_t i = 0; i < song_.tracks.size(); ++i)
            if (song_.tracks[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // The clamp keeps the result between 0.05 and 1, so a hit with a base of 1.0 can only come out
    // softer.
    float Humanize(float velocity, float amount) {
        return std::clamp(velocity + amount * random_.Bipolar(), 0.05f, 1.0f);
    }

    void LaySection(const Song::Section& section, int firstBar, const std::string& progression) {
        const int firstStep = firstBar * Song::kStepsPerBar;
        const int endStep = firstStep + section.bars * Song::kStepsPerBar;
        // The span receives the address of the section inside the song, so the song has to outlive
        // any use of that pointer.
        timeline_.sections.push_back({section.name, SampleAt(firstStep), SampleAt(endStep),
                                      firstBar, section.bars, &section});
        LayChords(song_.progressions.at(progression), firstStep, endStep);
        if (section.crash)
            timeline_.effects.push_back(
                {Timeline::Effect::Kind::Crash, SampleAt(firstStep), SampleAt(firstStep)});
        if (section.riserBars > 0) {
            // A riser longer than its section is cut at the front: 8 bars asked for in a 4-bar
            // section start at the section's first step.
            const int riserStart =
                std::max(firstStep, endStep - section.riserBars * Song::kStepsPerBar);
            timeline_.effects.push_back(
                {Timeline::Effect::Kind::Riser, SampleAt(riserStart), SampleAt(endStep)});
        }
        for (const Song::Part& part : section.parts) {
            int step = firstStep;
            // The items repeat in a cycle until the section is full. With A of 2 bars and B of 1
            // bar in a 4-bar section, A starts at bar 0, B at bar 2 and A again at bar 3, where
            // endStep cuts it short. A block has to span at least one bar, or step would not
            // advance.
            for (std::size_t i = 0; step < endStep; i = (i + 1) % part.items.size()) {
                const std::string& item = part.items[i];
                if (part.track == "drums") {
                    step = LayDrums(song_.drums.at(item), step, endStep);
                } else if (const auto riff = song_.riffs.find(item); riff != song_.riffs.end()) {
                    step = LayRiff(TrackIndex(part.track), riff->second, step, endStep);
                } else {
                    step =
                        LayMelody(TrackIndex(part.track), song_.melodies.at(item), step, endStep);
                }
            }
        }
    }

    void LayChords(const std::vector<Song::ChordSlot>& slots, int firstStep, int endStep) {
        int step = firstStep;
        // The progression restarts from its first slot in each section and repeats as needed; the
        // last slot is cut at the section end.
        for (std::size_t i = 0; step < endStep; i = (i + 1) % slots.size()) {
            const int end = std::min(endStep, step + static_cast<int>(slots[i].steps));
            for (int s = step; s < end; ++s)
                chordAt_[static_cast<std::size_t>(s)] = &slots[i].chord;
            const Chord& chord = slots[i].chord;
            auto& changes = timeline_.chords;
            // A repeated symbol lengthens the last change instead of adding one: slots Am, Am, F
            // of 16 steps give Am for 32 steps, then F. The first step of a section is exempt, so
            // a section opens with a change of its own even when the harmony carries over.
            if (!changes.empty() && changes.back().symbol == chord.symbol && step != firstStep) {
                changes.back().end = SampleAt(end);
            } else {
                std::vector<int> notes;
                // A slash bass goes below the chord: C/E gives 40, then 48, 52, 55. These notes
                // describe the chord in the timeline; the pitches that tracks play come from
                // Resolve.
                if (chord.bass != chord.root) notes.push_back(48 + chord.bass - 12);
                for (int interval : chord.intervals)
                    notes.push_back(48 + chord.root + interval);
                changes.push_back({SampleAt(step), SampleAt(end), chord.symbol, notes});
            }
            step = end;
        }
    }

    int LayDrums(const Song::DrumPattern& pattern, int firstStep, int endStep) {
        const int length = pattern.bars * Song::kStepsPerBar;
        for (const auto& [trackName, steps] : pattern.lanes) {
            const int track = TrackIndex(trackName);
            const bool hat =
                timeline_.tracks[static_cast<std::size_t>(track)].instrument.role == "hat";
            // The lane's string is read by step, so it must hold at least length characters. A
            // pattern that overruns the section is cut here, yet the full length is returned,
            // which also ends the caller's loop.
            for (int k = 0; k < length && firstStep + k < endStep; ++k) {
                const char c = steps[static_cast<std::size_t>(k)];
                if (c == '.') continue;
                // Any symbol other than '.', 'X', 'o' and 'r' counts as a normal hit of 0.8.
                const float base = c == 'X' ? 1.0f : c == 'o' ? 0.42f : c == 'r' ? 0.6f : 0.8f;
                const float spread = hat ? 0.08f : 0.03f;
                AddHit(track, firstStep + k, Humanize(base, spread));
                // 'r' is a roll of two hits half a step apart, at 3 and 3.5 for k = 3. The second
                // draws its own random offset, so the two differ in strength.
                if (c == 'r') AddHit(track, firstStep + k + 0.5, Humanize(base, spread));
            }
        }
        return firstStep + length;
    }

    void AddHit(int track, double step, float velocity) {
        const std::int64_t at = SampleAt(step);
        // A drum hit has no length and no pitch, hence the equal start and end and the -1.
        timeline_.notes.push_back({track, at, at, -1, velocity});
    }

    // The pitches of one riff symbol over a chord, in the track's register.
    std::vector<int> Resolve(int track, char symbol, const Chord& chord) {
        const Instrument& instrument = timeline_.tracks[static_cast<std::size_t>(track)].instrument;
        // Octave 3 gives 48, following the MIDI numbering in which note 60 is C4.
        const int base = 12 * (instrument.octave + 1);
        if (symbol == 'c') {
            // The chord is voiced around a fifth above the base and stored as the starting point
            // for the track's next 'c'. The result therefore depends on the order in which riffs
            // are laid.
            auto& previous = voicings_[static_cast<std::size_t>(track)];
            previous = chord.Voice(base + 7, previous);
            return previous;
        }
        // A bass track follows the slash bass on its lowest tone; the other roles stay on the
        // root.
        const int lowest = base + (instrument.role == "bass" ? chord.bass : chord.root);
        if (symbol == '0') return {lowest - 12};
        // Digits '1' to '8' climb the first four chord tones over two octaves. For '6' on C major
        // in octave 3, degree 5 gives tone 1 and octave 12, so 48 + 0 + 4 + 12 = 64. A fifth tone,
        // such as the ninth of maj9, is reached through 'c' but not by a digit.
        const int degree = symbol - '1';  // 0..7
        const int tone = degree % 4;
        const int octave = 12 * (degree / 4);
        const int count = static_cast<int>(chord.intervals.size());
        if (tone == 0) return {lowest + octave};
        if (tone < count)
            return {base + chord.root + chord.intervals[static_cast<std::size_t>(tone)] + octave};
        return {base + chord.root + 12 + octave};  // a triad's fourth tone is the octave
    }

    int LayRiff(int track, const Song::Riff& riff, int firstStep, int endStep) {
        const int length = riff.bars * Song::kStepsPerBar;
        const int stop = std::min(endStep, firstStep + length);
        // The pitches being held and what is needed to strike them again over another chord.
        struct Sounding {
            std::vector<int> pitches;
            int start = 0;
            char symbol = '.';
            const Chord* chord = nullptr;
            float velocity = 0.8f;
        } sounding;
        // Writes the held pitches as notes ending at the given step. With nothing held it does
        // nothing, so it can be called at rests too.
        auto finish = [&](int at) {
            for (int midi : sounding.pitches)
                timeline_.notes.push_back(
                    {track, SampleAt(sounding.start), SampleAt(at), midi, sounding.velocity});
            sounding.pitches.clear();
        };
        for (int s = firstStep; s < stop; ++s) {
            const char c = riff.steps[static_cast<std::size_t>(s - firstStep)];
            const Chord* chord = chordAt_[static_cast<std::size_t>(s)];
            // A hold across a chord change ends the note and plays the same symbol over the new
            // chord: '1' held from C into F in octave 3 gives 48, then 53. Slots are compared by
            // address, so two neighbouring slots with the same symbol also restrike. A '-' after a
            // rest stays silent.
            const bool restrike = c == '-' && !sounding.pitches.empty() && chord != sounding.chord;
            if (c == '-' && !restrike) continue;
            finish(s);
            if (c == '.') continue;
            const char symbol = restrike ? sounding.symbol : c;
            const float accent = s % Song::kStepsPerBeat == 0 ? 0.08f : 0.0f;
            sounding = {Resolve(track, symbol, *chord), s, symbol, chord,
                        Humanize(0.74f + accent, 0.04f)};
        }
        // Closes whatever still sounds, so no riff note rings into the next block or section.
        finish(stop);
        return firstStep + length;
    }

    int LayMelody(int track, const Song::Melody& melody, int firstStep, int endStep) {
        double step = firstStep;
        for (const Song::MelodyNote& note : melody.notes) {
            if (step >= endStep) break;
            const double end = std::min<double>(endStep, step + note.steps);
            // A negative pitch is a rest: it adds no note but still moves step on.
            if (note.midi >= 0)
                timeline_.notes.push_back({track, SampleAt(step), SampleAt(end), note.midi,
                                           Humanize(note.velocity, 0.03f)});
            step += note.steps;
        }
        // The next block starts after the melody's stated bars, whatever its note lengths add up
        // to.
        return firstStep + melody.bars * Song::kStepsPerBar;
    }

    const Song& song_;
    Random random_;
    Groove groove_;
    // At 120 bpm a beat is 22050 frames, so with four steps to a beat this would be 5512.5, which
    // is why it is not an integer.
    double stepFrames_;
    Timeline timeline_;
    // Pointers into the song's progressions, not owned here.
    std::vector<const Chord*> chordAt_;
    std::vector<std::vector<int>> voicings_;
};

}  // namespace

// A new Layout per call restarts the random sequence from the song's seed, so the same song gets
// the same velocities again.
Timeline Arranger::Arrange(const Song& song) {
    return Layout(song).Run();
}

}  // namespace cadence::synth
