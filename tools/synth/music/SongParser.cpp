/*
 * Turns song text into a Song in a single pass from top to bottom. SplitLines drops comments and
 * blank lines and cuts the rest into words; Run groups an unindented line with the indented ones
 * below it and hands both to Directive, which picks a handler by the first word. Handlers check
 * names against what song_ already holds, so tracks, patterns, progressions and riffs must be
 * written above the lines that use them. Errors leave through Fail as an exception, so a partly
 * filled Song is not returned.
 */
#include "tools/synth/music/SongParser.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

#include "tools/synth/music/Pitch.h"
#include "tools/synth/voices/Presets.h"

namespace cadence::synth {
namespace {

// Bounds that keep a typing slip from asking for hours of audio: a song of at most this many
// bars (over 20 minutes at 300 BPM), and no block longer than that.
constexpr double kMaxBars = 2048;
// 2048 bars of 16 steps, so 32768 steps.
constexpr double kMaxBlockSteps = kMaxBars * Song::kStepsPerBar;

// Inclusive limits of one effect setting, applied by Bounded.
struct Range {
    double min;
    double max;
};

// A source line that still has words once comments are removed. Handlers read words[0] without a
// test, which holds because SplitLines keeps no line without words.
struct Line {
    int number = 0;
    bool indented = false;
    std::vector<std::string> words;
};

// Numbers count from 1 and include blank and comment lines, so that error messages match the line
// an editor shows. Text without a final newline still yields its last line.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        ++number;
        start = end + 1;
        // A comment starts with '#' at the start of a word; inside a word it is a sharp (F#5).
        for (std::size_t k = 0; k < raw.size(); ++k) {
            // In "key F# minor" the sharp follows a letter and stays; in "tempo 100 # slow" the
            // '#' follows a space and cuts off the rest.
            if (raw[k] == '#' && (k == 0 || raw[k - 1] == ' ' || raw[k - 1] == '\t')) {
                raw = raw.substr(0, k);
                break;
            }
        }
        // Indentation has to be read from the raw text, since splitting into words throws leading
        // blanks away.
        Line line{number, !raw.empty() && (raw[0] == ' ' || raw[0] == '\t'), {}};
        // The >> operator splits at whitespace of other kinds too, so the '\r' of a Windows line
        // end vanishes here.
        std::istringstream words{std::string(raw)};
        for (std::string word; words >> word;)
            line.words.push_back(word);
        if (!line.words.empty()) lines.push_back(std::move(line));
        if (end == text.size()) break;
    }
    return lines;
}

// State of a single parse. An object is good for one Run, because Run moves song_ out at the end.
class Parser {
public:
    Parser(std::string source) : source_(std::move(source)) {}

    Song Run(std::string_view text) {
        const std::vector<Line> lines = SplitLines(text);
        for (std::size_t i = 0; i < lines.size();) {
            const Line& head = lines[i];
            // The loop below swallows the indented lines after a directive, so this can only
            // happen before the first one.
            if (head.indented) Fail(head.number, "indented line outside a block");
            std::size_t end = i + 1;
            while (end < lines.size() && lines[end].indented)
                ++end;
            // The body is the half-open range from i + 1 to end, empty when nothing is indented
            // below the directive.
            Directive(head, std::vector<Line>(lines.begin() + static_cast<long>(i) + 1,
                                              lines.begin() + static_cast<long>(end)));
            i = end;
        }
        Check();
        return std::move(song_);
    }

private:
    // Throws "source:line: message". Since it cannot return, callers may use a pointer or optional
    // straight after the check that calls it.
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw SongParser::Error(source_ + ":" + std::to_string(line) + ": " + message);
    }

    double Number(int line, const std::string& text) const {
        // "a/b" for fractions of a step such as triplets.
        if (const auto slash = text.find('/'); slash != std::string::npos) {
            // Both sides of the slash go through Number again: "4/3" gives 1.333 steps, so three
            // such notes fill one beat of 4 steps.
            const double divisor = Number(line, text.substr(slash + 1));
            if (divisor == 0.0) Fail(line, "division by zero: " + text);
            return Number(line, text.substr(0, slash)) / divisor;
        }
        double value = 0.0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must use up the text to its last character, so "12x" and an empty string
        // fail. The isfinite test refuses "inf" and "nan", which from_chars accepts.
        if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            Fail(line, "not a number: " + text);
        return value;
    }

    // The counts include the directive word itself: 2, 2 means exactly one argument.
    void Expect(const Line& line, std::size_t minWords, std::size_t maxWords) const {
        if (line.words.size() < minWords || line.words.size() > maxWords)
            Fail(line.number, "wrong number of arguments for " + line.words[0]);
    }

    // Splits at the first '=', so a value may contain further ones. A value may also be empty at
    // this point; judging values is left to the caller.
    std::map<std::string, std::string> KeyValues(const Line& line, std::size_t from) const {
        std::map<std::string, std::string> values;
        for (std::size_t i = from; i < line.words.size(); ++i) {
            const std::string& word = line.words[i];
            const auto eq = word.find('=');
            if (eq == std::string::npos || eq == 0)
                Fail(line.number, "expected key=value: " + word);
            // emplace leaves an existing entry alone and reports false, which turns a repeated key
            // into an error instead of silently dropping one of the values.
            if (!values.emplace(word.substr(0, eq), word.substr(eq + 1)).second)
                Fail(line.number, "key given twice: " + word.substr(0, eq));
        }
        return values;
    }

    // A number that must lie in [min, max].
    double Bounded(int line, const std::string& text, double min, double max,
                   const std::string& what) const {
        const double value = Number(line, text);
        if (value < min || value > max)
            Fail(line, what + " " + text + " is not in " + Format(min) + ".." + Format(max));
        return value;
    }

    // Keeps messages short: 2048 here, where std::to_string would give 2048.000000.
    static std::string Format(double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    // key=value settings of a song-wide effect; every key must be one of `ranges`.
    std::map<std::string, double> Settings(const Line& line,
                                           const std::map<std::string, Range>& ranges) const {
        std::map<std::string, double> values;
        // Keys that the line leaves out stay out of the map, and the renderer then uses its own
        // fallback for them.
        for (const auto& [key, value] : KeyValues(line, 1)) {
            const auto range = ranges.find(key);
            if (range == ranges.end())
                Fail(line.number, "unknown " + line.words[0] + " key: " + key);
            values[key] = Bounded(line.number, value, range->second.min, range->second.max, key);
        }
        return values;
    }

    // The result of Find is used unchecked. That rests on TrackLine, which adds a track to song_
    // only after Make has accepted its preset.
    static bool IsDrum(const Song::Track& track) {
        return Presets::Builtin().Find(track.preset)->drum;
    }

    // Progressions and drum patterns each have their own names; riffs and melodies share
    // theirs, since a section line may name either.
    void NewName(const Line& line, std::set<std::string>& names) {
        Expect(line, 2, 2);
        // Without this test a second block of the same name would replace the first in its map.
        if (!names.insert(line.words[1]).second)
            Fail(line.number, "name used twice: " + line.words[1]);
    }

    // Joins the words into one string without spaces or bar lines: "x... x... | x... x..." becomes
    // 16 steps. The result can be empty, which callers leave to WholeBars.
    std::string Steps(const Line& line, std::size_t from, std::string_view allowed) const {
        std::string steps;
        for (std::size_t i = from; i < line.words.size(); ++i) {
            for (char c : line.words[i]) {
                if (c == '|') continue;
                if (allowed.find(c) == std::string_view::npos)
                    Fail(line.number, std::string("unexpected step '") + c + "'");
                steps += c;
            }
        }
        return steps;
    }

    // Converts steps to bars. The tolerance absorbs rounding in sums of fractions, such as twelve
    // notes of 4/3 steps that should make 16. Zero steps are refused, so an empty riff,
    // progression or melody fails here. Testing the upper bound first keeps the cast to int in
    // range.
    int WholeBars(int line, double steps, const std::string& what) const {
        const double bars = steps / Song::kStepsPerBar;
        if (bars > kMaxBars) Fail(line, what + " is longer than " + Format(kMaxBars) + " bars");
        if (steps <= 0.0 || std::fabs(bars - std::round(bars)) > 1e-6)
            Fail(line,
                 what + " is " + std::to_string(steps) + " steps, not a whole number of bars");
        return static_cast<int>(std::round(bars));
    }

    void Directive(const Line& head, const std::vector<Line>& body) {
        const std::string& name = head.words[0];
        // Decides who may own indented lines; a block under another directive is reported at its
        // own first line, not at the directive.
        const bool takesBody = name == "drums" || name == "chords" || name == "riff" ||
                               name == "melody" || name == "section";
        if (!takesBody && !body.empty()) Fail(body.front().number, name + " takes no block");
        if (name == "title" || name == "key") {
            // Words are joined with one space, so runs of blanks in a title shrink to one.
            std::string value;
            for (std::size_t i = 1; i < head.words.size(); ++i)
                value += (i > 1 ? " " : "") + head.words[i];
            (name == "title" ? song_.title : song_.key) = value;
        } else if (name == "tempo") {
            Expect(head, 2, 2);
            song_.tempo = Number(head.number, head.words[1]);
            // The lower bound also keeps tempo away from zero, which the renderer divides by.
            if (song_.tempo < 40.0 || song_.tempo > 300.0) Fail(head.number, "tempo out of range");
        } else if (name == "swing") {
            Expect(head, 2, 3);
            song_.swing = Number(head.number, head.words[1]);
            if (head.words.size() == 3) {
                const double unit = Number(head.number, head.words[2]);
                if (unit != 8.0 && unit != 16.0) Fail(head.number, "swing unit is 8 or 16");
                // A step is a sixteenth, so an eighth is two of them. Without a unit on the line,
                // swingSteps stays as it was.
                song_.swingSteps = unit == 8.0 ? 2 : 1;
            }
            // At 0.75 an off-beat lands 1.75 units into Groove's cell of 2, still before the next
            // beat, so the played order holds.
            if (song_.swing < 0.0 || song_.swing > 0.75) Fail(head.number, "swing out of range");
        } else if (name == "seed") {
            Expect(head, 2, 2);
            // A double holds whole numbers exactly up to 2^53, about 9e15, so a seed within this
            // limit survives the cast unchanged.
            const double seed = Bounded(head.number, head.words[1], 0, 1e15, "seed");
            if (seed != std::floor(seed)) Fail(head.number, "seed is a whole number");
            song_.seed = static_cast<std::uint64_t>(seed);
        } else if (name == "reverb") {
            // The whole map is assigned: a second reverb line replaces the first instead of adding
            // to it. Delay and master work the same way.
            song_.reverb = Settings(head, {{"size", {0, 1}},
                                           {"damping", {0, 1}},
                                           {"predelay", {0, 0.5}},
                                           {"lowcut", {0, 20000}}});
        } else if (name == "delay") {
            song_.delay = Settings(
                head, {{"beats", {0.0625, 4}}, {"feedback", {0, 0.9}}, {"tone", {200, 20000}}});
        } else if (name == "master") {
            song_.master =
                Settings(head, {{"crackle", {0, 1}}, {"highcut", {0, 20000}}, {"drive", {0, 1}}});
        } else if (name == "track") {
            TrackLine(head);
        } else if (name == "drums") {
            DrumBlock(head, body);
        } else if (name == "chords") {
            ChordBlock(head, body);
        } else if (name == "riff") {
            RiffBlock(head, body);
        } else if (name == "melody") {
            MelodyBlock(head, body);
        } else if (name == "section") {
            SectionBlock(head, body);
        } else {
            Fail(head.number, "unknown directive: " + name);
        }
    }

    void TrackLine(const Line& head) {
        if (head.words.size() < 3) Fail(head.number, "track needs a name and a preset");
        const std::string& name = head.words[1];
        // "drums" is reserved because section lines use that word to address drum patterns.
        if (name == "drums" || song_.FindTrack(name))
            Fail(head.number, "track name used twice or reserved: " + name);
        Song::Track track{name, head.words[2], KeyValues(head, 3), head.number};
        try {
            // The built instrument is thrown away; the call is made for its checks, so that
            // settings Make refuses are reported with a line number rather than during rendering.
            Presets::Builtin().Make(track.preset, track.params);
        } catch (const Presets::Error& error) {
            Fail(head.number, error.what());
        }
        song_.tracks.push_back(std::move(track));
    }

    void DrumBlock(const Line& head, const std::vector<Line>& body) {
        NewName(head, drumNames_);
        Song::DrumPattern pattern;
        std::size_t length = 0;
        for (const Line& line : body) {
            const Song::Track* track = song_.FindTrack(line.words[0]);
            if (!track || !IsDrum(*track)) Fail(line.number, "not a drum track: " + line.words[0]);
            std::string steps = Steps(line, 1, "xXor.");
            // Zero stands for a length not set yet, which lets the first lane through and holds
            // later ones to it.
            if (length != 0 && steps.size() != length)
                Fail(line.number, "lanes of a drum pattern must have the same length");
            length = steps.size();
            pattern.lanes[line.words[0]] += steps;
        }
        // WholeBars would refuse zero steps as well, but with a less direct message.
        if (body.empty()) Fail(head.number, "empty drum pattern");
        pattern.bars =
            WholeBars(head.number, static_cast<double>(length), "drum pattern " + head.words[1]);
        song_.drums[head.words[1]] = std::move(pattern);
    }

    void ChordBlock(const Line& head, const std::vector<Line>& body) {
        NewName(head, chordNames_);
        std::vector<Song::ChordSlot> slots;
        double steps = 0.0;
        for (const Line& line : body) {
            for (const std::string& word : line.words) {
                if (word == "|") continue;
                const auto colon = word.find(':');
                // Without a colon, substr(0, npos) is the whole word.
                const auto chord = Chord::Parse(word.substr(0, colon));
                if (!chord) Fail(line.number, "not a chord: " + word);
                const double bars =
                    colon == std::string::npos
                        ? 1.0
                        : Bounded(line.number, word.substr(colon + 1), 0, kMaxBars, "chord length");
                // Lengths are written in bars but kept in whole steps: "Am:2" is 32, "G:.5" is 8,
                // and "C:1/3" rounds from 5.33 to 5. The sum checked below is that of the rounded
                // lengths.
                const double length = std::round(bars * Song::kStepsPerBar);
                if (length < 1.0) Fail(line.number, "chord shorter than a step: " + word);
                slots.push_back({*chord, length});
                steps += length;
            }
        }
        // Called for its checks alone; a progression stores no bar count.
        WholeBars(head.number, steps, "progression " + head.words[1]);
        song_.progressions[head.words[1]] = std::move(slots);
    }

    void RiffBlock(const Line& head, const std::vector<Line>& body) {
        NewName(head, partNames_);
        Song::Riff riff;
        for (const Line& line : body)
            riff.steps += Steps(line, 0, "012345678c-.");
        // A hold extends the step before it, and the first step has none. The lines are already
        // joined here, so a later line may start with a hold.
        if (!riff.steps.empty() && riff.steps[0] == '-')
            Fail(head.number, "a riff cannot start with a hold");
        riff.bars =
            WholeBars(head.number, static_cast<double>(riff.steps.size()), "riff " + head.words[1]);
        song_.riffs[head.words[1]] = std::move(riff);
    }

    void MelodyBlock(const Line& head, const std::vector<Line>& body) {
        NewName(head, partNames_);
        Song::Melody melody;
        double steps = 0.0;
        // Declared outside the line loop so that a note can inherit its length from the line
        // above. Zero means none has been given yet.
        double lastLength = 0.0;
        for (const Line& line : body) {
            for (std::string word : line.words) {
                if (word == "|") continue;
                Song::MelodyNote note;
                // The mark comes last in the word and must go before the length is read: "A4:2!"
                // becomes "A4:2" at velocity 1.0. A lone "!" leaves an empty pitch and is refused
                // below.
                if (word.back() == '!' || word.back() == '?') {
                    note.velocity = word.back() == '!' ? 1.0f : 0.55f;
                    word.pop_back();
                }
                const auto colon = word.find(':');
                const std::string pitch = word.substr(0, colon);
                if (colon != std::string::npos)
                    lastLength = Bounded(line.number, word.substr(colon + 1), 0, kMaxBlockSteps,
                                         "note length");
                // Catches both a first note without a length and an explicit ":0".
                if (lastLength <= 0.0) Fail(line.number, "note without a length: " + word);
                note.steps = lastLength;
                // A rest keeps the default midi of -1 but still adds its length to the melody.
                if (pitch != ".") {
                    const auto midi = Pitch::ParseNote(pitch);
                    if (!midi) Fail(line.number, "not a note: " + pitch);
                    note.midi = *midi;
                }
                steps += note.steps;
                melody.notes.push_back(note);
            }
        }
        melody.bars = WholeBars(head.number, steps, "melody " + head.words[1]);
        song_.melodies[head.words[1]] = std::move(melody);
    }

    void SectionBlock(const Line& head, const std::vector<Line>& body) {
        if (head.words.size() < 3) Fail(head.number, "section needs a name and a bar count");
        Song::Section section;
        section.name = head.words[1];
        section.line = head.number;
        const double bars = Bounded(head.number, head.words[2], 1, kMaxBars, "bar count");
        if (bars != std::floor(bars)) Fail(head.number, "bar count must be a whole number");
        totalBars_ += static_cast<int>(bars);
        // Testing after each section keeps the running int small: one section adds at most 2048,
        // and the first total above the limit throws.
        if (totalBars_ > kMaxBars)
            Fail(head.number, "the song is longer than " + Format(kMaxBars) + " bars");
        section.bars = static_cast<int>(bars);
        for (std::size_t i = 3; i < head.words.size(); ++i) {
            const std::string& word = head.words[i];
            if (word == "crash")
                section.crash = true;
            else if (word == "fadein")
                section.fadeIn = true;
            else if (word == "fadeout")
                section.fadeOut = true;
            else if (word.starts_with("chords="))
                section.chords = word.substr(7);
            else if (word.starts_with("riser="))
                section.riserBars =
                    static_cast<int>(Bounded(head.number, word.substr(6), 0, bars, "riser length"));
            else if (word.starts_with("sweep=")) {
                const std::string range = word.substr(6);
                // "200..8000" splits into 200 and 8000. The lower bound of 20 matters twice: the
                // renderer takes logarithms of both ends, and it reads a sweepFrom of 0 as no
                // sweep.
                const auto dots = range.find("..");
                if (dots == std::string::npos) Fail(head.number, "sweep=<from>..<to>");
                section.sweepFrom =
                    Bounded(head.number, range.substr(0, dots), 20, 20000, "sweep frequency");
                section.sweepTo =
                    Bounded(head.number, range.substr(dots + 2), 20, 20000, "sweep frequency");
            } else {
                Fail(head.number, "unknown section option: " + word);
            }
        }
        // The progression must be defined above this section. An empty name means carrying on with
        // the previous chords, which the first section cannot do.
        if (!section.chords.empty() && !song_.progressions.contains(section.chords))
            Fail(head.number, "unknown progression: " + section.chords);
        if (section.chords.empty() && song_.sections.empty())
            Fail(head.number, "the first section must name its chords");
        for (const Line& line : body) {
            Song::Part part{line.words[0], {}};
            const bool drums = part.track == "drums";
            // TrackLine refuses a track called "drums", so `drums` and a non-null `track` exclude
            // each other.
            const Song::Track* track = song_.FindTrack(part.track);
            if (!drums && !track) Fail(line.number, "unknown track: " + part.track);
            if (track && IsDrum(*track))
                Fail(line.number, "drum tracks play through 'drums' patterns: " + part.track);
            if (line.words.size() < 2) Fail(line.number, "part without blocks");
            for (std::size_t i = 1; i < line.words.size(); ++i) {
                std::string item = line.words[i];
                int repeat = 1;
                // Repeats are unrolled: "verse*4" puts four copies of "verse" into items, so
                // whoever plays the part sees a plain list.
                if (const auto star = item.find('*'); star != std::string::npos) {
                    const double count =
                        Bounded(line.number, item.substr(star + 1), 1, kMaxBars, "repeat count");
                    if (count != std::floor(count))
                        Fail(line.number, "repeat count must be a whole number");
                    repeat = static_cast<int>(count);
                    item = item.substr(0, star);
                }
                // "drums" lines look among patterns; other lines may name a riff or a melody,
                // whose names cannot clash because they share partNames_.
                const bool known =
                    drums ? song_.drums.contains(item)
                          : song_.riffs.contains(item) || song_.melodies.contains(item);
                if (!known) Fail(line.number, "unknown block for " + part.track + ": " + item);
                for (int r = 0; r < repeat; ++r)
                    part.items.push_back(item);
            }
            section.parts.push_back(std::move(part));
        }
        song_.sections.push_back(std::move(section));
    }

    void Check() const {
        if (song_.sections.empty()) Fail(0, "a song needs at least one section");
        if (song_.tracks.empty()) Fail(0, "a song needs at least one track");
    }

    std::string source_;
    Song song_;
    int totalBars_ = 0;
    std::set<std::string> drumNames_, chordNames_, partNames_;
};

}  // namespace

Song SongParser::Parse(std::string_view text, const std::string& source) {
    return Parser(source).Run(text);
}

}  // namespace cadence::synth
