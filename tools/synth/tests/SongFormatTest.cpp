/*
 * Checks the text song format from single symbols up to a placed timeline. Note names and chord
 * symbols are tested alone first, then SongParser on whole songs, both refused and accepted, and
 * finally Arranger, which turns a parsed Song into notes, chords and beats at sample positions.
 * Most songs are a shared header of tracks and blocks plus a section or two, so changing a header
 * block shifts the expected numbers of several tests. Expected positions are frames at 120 BPM.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/synth/music/Arranger.h"
#include "tools/synth/music/Chord.h"
#include "tools/synth/music/Pitch.h"
#include "tools/synth/music/SongParser.h"

namespace cadence::synth {
namespace {

// Tracks and blocks most test songs share; each test adds its own sections.
const std::string kHeader = R"(
tempo 120
track kick kick
track bass bass_sub
track lead lead_square
chords one
  C
chords two
  C:.5 G:.5
drums four
  kick x...x...x...x...
riff held
  1---------------
melody line
  C5:4 F#5:4 G5:4 .:4   # F#5 is a note, this is a comment
)";

// The header ends in a newline, so the added text starts in the first column, where directives
// belong. Its lines count towards error positions, which is why the error test calls SongParser
// directly with complete texts.
Song Parse(const std::string& sections) {
    return SongParser::Parse(kHeader + sections, "test.song");
}

// Numbers are MIDI notes, (octave + 1) * 12 + semitone: C#5 is 6 * 12 + 1 = 73. A flat may cross
// the octave line, so Cb4 is 60 - 1 = 59, and the minus in C-1 is the octave's sign. Going back
// from number to name, black keys are spelled as sharps.
TEST(Pitch, ReadsAndNamesNotes) {
    EXPECT_EQ(Pitch::ParseNote("A4"), 69);
    EXPECT_EQ(Pitch::ParseNote("C#5"), 73);
    EXPECT_EQ(Pitch::ParseNote("Bb2"), 46);
    EXPECT_EQ(Pitch::ParseNote("Cb4"), 59);
    EXPECT_EQ(Pitch::ParseNote("C-1"), 0);
    EXPECT_EQ(Pitch::ParseNote("H3"), std::nullopt);
    EXPECT_EQ(Pitch::ParseNote("A"), std::nullopt);
    EXPECT_EQ(Pitch::ParseNote("A44"), std::nullopt);
    EXPECT_EQ(Pitch::Name(69), "A4");
    EXPECT_EQ(Pitch::Name(61), "C#4");
    EXPECT_NEAR(Pitch::Hz(69), 440.0, 1e-9);
    // Twelve semitones below A4 halves the frequency.
    EXPECT_NEAR(Pitch::Hz(57), 220.0, 1e-9);
}

TEST(Chord, ReadsSymbols) {
    struct Case {
        const char* symbol;
        int root;
        int bass;
        std::vector<int> intervals;
    };
    // Root and bass are semitones above C, intervals semitones above the root. The bass equals the
    // root unless a slash names another, as in C/E with 4. A ninth stays at 14 and isn't folded
    // down to 2.
    const std::vector<Case> cases = {
        {"Am", 9, 9, {0, 3, 7}},           {"F#m7", 6, 6, {0, 3, 7, 10}},
        {"Bbmaj7", 10, 10, {0, 4, 7, 11}}, {"Dsus4", 2, 2, {0, 5, 7}},
        {"C/E", 0, 4, {0, 4, 7}},          {"Gm9", 7, 7, {0, 3, 7, 10, 14}},
        {"D7", 2, 2, {0, 4, 7, 10}},
    };
    for (const Case& c : cases) {
        const auto chord = Chord::Parse(c.symbol);
        // Fatal, because the lines below dereference the chord.
        ASSERT_TRUE(chord) << c.symbol;
        EXPECT_EQ(chord->root, c.root) << c.symbol;
        EXPECT_EQ(chord->bass, c.bass) << c.symbol;
        EXPECT_EQ(chord->intervals, c.intervals) << c.symbol;
    }
    EXPECT_FALSE(Chord::Parse("Xm"));
    EXPECT_FALSE(Chord::Parse("Cblah"));
    EXPECT_FALSE(Chord::Parse("C/Q"));
}

// Voice leading keeps common tones and moves the others by step: C to F keeps C.
TEST(Chord, VoicingMovesLittle) {
    const std::vector<int> c = Chord::Parse("C")->Voice(67, {});
    // Passing the C voicing is what ties the two chords together; the first chord had an empty one
    // to follow.
    const std::vector<int> f = Chord::Parse("F")->Voice(67, c);
    int moved = 0;
    for (std::size_t i = 0; i < c.size(); ++i)
        moved += std::abs(f[i] - c[i]);
    // C-E-G to C-F-A moves 0 + 1 + 2 = 3 semitones.
    EXPECT_LE(moved, 3);
    int sharedC = 0;
    // The C has to be at the same pitch in both voicings; one that jumped an octave would not
    // count.
    for (int note : f)
        sharedC += note % 12 == 0 && std::find(c.begin(), c.end(), note) != c.end();
    EXPECT_EQ(sharedC, 1);
}

TEST(SongParser, ReportsErrorsWithTheirLine) {
    struct Case {
        std::string text;
        std::string fragment;
    };
    // Fragments that begin with the file name also pin the line number; the others check only the
    // wording. In the song length case both sections are within 1..2048 by themselves, and only
    // their sum, 2100, is too long.
    const std::vector<Case> cases = {
        {"track x no_such_preset", "test.song:1: unknown preset"},
        {"tempo fast", "not a number"},
        {"riff r\n  1.1.1.1.", "not a whole number of bars"},
        {"melody m\n  C5:4 D5:4 E5:4", "not a whole number of bars"},
        {"chords c\n  Cq", "not a chord"},
        {"track k kick\ndrums d\n  k x..x", "not a whole number of bars"},
        {"track k kick\nsection s 1 chords=nope", "unknown progression"},
        {"frobnicate 3", "unknown directive"},
        {"  indented", "outside a block"},
        {"track k kick\nchords c\n  C\nsection s 1 chords=c\n  k four", "drum tracks play through"},
        {"track b bass_sub\nchords c\n  C\nsection s 1 chords=c\n  b missing", "unknown block"},
        {"track k kick wobble=3", "unknown key for a drum instrument: wobble"},
        {"swing 0.2 12", "swing unit"},
        // Sizes that would ask for hours of audio or divide by zero.
        {"track k kick\nchords c\n  C\nsection intro 100000000 chords=c",
         "test.song:4: bar count 100000000 is not in 1..2048"},
        {"melody m\n  A4:1/0", "test.song:2: division by zero: 1/0"},
        {"melody m\n  A4:1e9", "note length 1e9 is not in 0..32768"},
        {"track k kick\nchords c\n  C\ndrums d\n  k x...............\n"
         "section s 1 chords=c\n  drums d*1e12",
         "test.song:7: repeat count 1e12 is not in 1..2048"},
        {"track k kick\nchords c\n  C\nsection a 2000 chords=c\nsection b 100",
         "test.song:5: the song is longer than 2048 bars"},
        // Effect and instrument keys are known and within their range.
        {"reverb size=50", "test.song:1: size 50 is not in 0..1"},
        {"reverb size=-20", "size -20 is not in 0..1"},
        {"reverb sizee=0.5", "unknown reverb key: sizee"},
        {"delay feedback=1.5", "feedback 1.5 is not in 0..0.9"},
        {"master drive=nan", "not a number: nan"},
        {"track k kick cutoff=800", "test.song:1: unknown key for a drum instrument: cutoff"},
        {"track b bass_sub tune=2", "unknown key for a pitched instrument: tune"},
        {"track b bass_sub cutoff=", "cutoff= is not in 20..20000"},
        {"track b bass_sub reso=1.5", "reso=1.5 is not in 0..0.98"},
        {"track b bass_sub unison=2.5", "unison=2.5 is not in 1..16"},
        {"track b bass_sub wave=noise", "wave=noise is not in sine|saw|square|triangle"},
        {"track b bass_sub gain=3 gain=4", "key given twice: gain"},
        {"seed -1", "seed -1 is not in 0..1e+15"},
    };
    for (const Case& c : cases) {
        try {
            SongParser::Parse(c.text, "test.song");
            // Not fatal, so one accepted text doesn't hide the cases after it.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const SongParser::Error& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos)
                << error.what();
        }
    }
}

TEST(SongParser, ReadsBlocksAndSections) {
    const Song song = Parse(
        "section a 2 chords=one crash riser=1 sweep=200..8000\n  drums four*2\n  lead line\n");
    ASSERT_EQ(song.sections.size(), 1u);
    const Song::Section& a = song.sections[0];
    EXPECT_EQ(a.bars, 2);
    EXPECT_TRUE(a.crash);
    EXPECT_EQ(a.riserBars, 1);
    EXPECT_DOUBLE_EQ(a.sweepFrom, 200.0);
    EXPECT_DOUBLE_EQ(a.sweepTo, 8000.0);
    ASSERT_EQ(a.parts.size(), 2u);
    // The repeat count is expanded while parsing: four*2 becomes two items.
    EXPECT_EQ(a.parts[0].items, (std::vector<std::string>{"four", "four"}));
    const Song::Melody& line = song.melodies.at("line");
    ASSERT_EQ(line.notes.size(), 4u);
    EXPECT_EQ(line.notes[1].midi, 78);  // F#5, not the start of a comment
    // A rest stays in the parsed melody as a note with midi -1, so it still takes up its steps.
    EXPECT_EQ(line.notes[3].midi, -1);
}

// Positions must come from the exact step length: four sixteenths rounded to 5513 each would put
// the second kick at 22052, not 22050. The one-bar pattern plays twice, and two bars of 88200 give
// the end at 176400.
TEST(Arranger, PlacesHitsOnExactSamples) {
    const Timeline timeline = Arranger::Arrange(Parse("section a 2 chords=one\n  drums four\n"));
    // 120 BPM: a sixteenth is 5512.5 frames, a beat 22050.
    std::vector<std::int64_t> kicks;
    for (const auto& note : timeline.notes)
        kicks.push_back(note.start);
    EXPECT_EQ(kicks,
              (std::vector<std::int64_t>{0, 22050, 44100, 66150, 88200, 110250, 132300, 154350}));
    EXPECT_EQ(timeline.musicEnd, 176400);
    EXPECT_EQ(timeline.beats.size(), 8u);
    EXPECT_EQ(timeline.beats[5], 110250);
}

TEST(Arranger, SwingDelaysOffBeats) {
    const Timeline timeline = Arranger::Arrange(
        SongParser::Parse(kHeader + "swing 0.5\ndrums all\n  kick xxxxxxxxxxxxxxxx\n"
                                    "section a 1 chords=one\n  drums all\n",
                          "swing.song"));
    ASSERT_EQ(timeline.notes.size(), 16u);
    EXPECT_EQ(timeline.notes[0].start, 0);
    // 8268.75 rounds to 8269.
    EXPECT_EQ(timeline.notes[1].start, std::llround(1.5 * 5512.5));  // half a step late
    EXPECT_EQ(timeline.notes[2].start, 11025);                       // on-beats stay
}

// A held riff note is struck again when the chord under it changes.
TEST(Arranger, HeldNotesRestrikeOnChordChange) {
    // The riff is a single note held for 16 steps, but the progression changes after half a bar,
    // at frame 44100. The riff's 1 follows the chord, so it sounds as C and then G, with no gap
    // between the two.
    const Timeline timeline = Arranger::Arrange(Parse("section a 1 chords=two\n  bass held\n"));
    ASSERT_EQ(timeline.notes.size(), 2u);
    EXPECT_EQ(timeline.notes[0].midi, 36);  // C2
    EXPECT_EQ(timeline.notes[0].end, timeline.notes[1].start);
    EXPECT_EQ(timeline.notes[1].midi, 43);  // G2
    EXPECT_EQ(timeline.notes[1].end, timeline.musicEnd);
    ASSERT_EQ(timeline.chords.size(), 2u);
    EXPECT_EQ(timeline.chords[1].symbol, "G");
    EXPECT_EQ(timeline.chords[1].start, 44100);
}

TEST(Arranger, BlocksRepeatToFillTheirSection) {
    const Timeline timeline = Arranger::Arrange(Parse("section a 3 chords=one\n  lead line\n"));
    // Three notes a bar (the fourth is a rest), three bars.
    ASSERT_EQ(timeline.notes.size(), 9u);
    // Index 3 is the first note of the second bar, C5 again, since the rest before it adds nothing
    // to the timeline.
    EXPECT_EQ(timeline.notes[3].start, 88200);
    EXPECT_EQ(timeline.notes[3].midi, 72);
    // The last bar also closes with its one-beat rest, so the final note ends at 264600 - 22050 =
    // 242550.
    EXPECT_EQ(timeline.notes[8].end, 88200 * 3 - 22050);
}

}  // namespace
}  // namespace cadence::synth
