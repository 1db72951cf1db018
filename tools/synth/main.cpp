// cadence_synth: renders the game's songs and sound effects from source.
//
//   cadence_synth song assets/songs/neon_avenue.song --mp3 out.mp3 --events out.events.json
//   cadence_synth song assets/songs/guide_music.song --loop --ogg guide_music.ogg
//   cadence_synth effect coin --ogg coin.ogg
//   cadence_synth effects
//   cadence_synth presets [--keys]
//   cadence_synth analyse out.mp3 --bpm 100 [--onsets] [--cuts 0 12.5 30]
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/synth/analysis/OnsetAnalysis.h"
#include "tools/synth/dsp/Loudness.h"
#include "tools/synth/io/AudioFile.h"
#include "tools/synth/music/EventFile.h"
#include "tools/synth/music/SongParser.h"
#include "tools/synth/music/SongRenderer.h"
#include "tools/synth/sfx/SoundEffects.h"
#include "tools/synth/voices/PatchKeys.h"
#include "tools/synth/voices/Presets.h"

namespace {

using namespace cadence;
using namespace cadence::synth;

// Mixes in one byte at a time with unsigned arithmetic, which wraps modulo 2^32. The bytes are
// read as unsigned char so that those above 127 do not sign-extend. The same name always gives the
// same serial, which keeps the Ogg output repeatable.
std::uint32_t Serial(const std::string& name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a: a fixed stream serial per file
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash;
}

// Errors go to stderr as "file[:line]: message", the form editors and CI annotate.
void Fail(const std::string& where, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), message.c_str());
}

// Copies the characters as they are, with no newline translation, and shares the directory
// creation and error report of AudioFile::Write.
bool WriteText(const std::string& path, const std::string& text) {
    return AudioFile::Write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Prints the rhythm figures and hands back the onsets behind them.
OnsetAnalysis::Report PrintRhythm(const AudioBuffer& audio, double bpm, double swing,
                                  int swingSteps) {
    const OnsetAnalysis::Report rhythm = OnsetAnalysis::Analyse(audio, bpm, swing, swingSteps);
    // withinTenMs is a fraction, so 0.953 prints as 95.3 %.
    std::printf(
        "  onsets %zu, tempo estimate %.2f BPM, median grid offset %.2f ms, within 10 ms %.1f %%\n",
        rhythm.onsets.size(), rhythm.estimatedBpm, rhythm.medianOffsetMs,
        100.0 * rhythm.withinTenMs);
    return rhythm;
}

// Filled in by the command-line parser. An empty path or list means that output is not wanted, and
// several MP3 paths receive the same encoded bytes.
struct SongArgs {
    std::string file;
    std::string name;
    std::vector<std::string> mp3;
    std::string ogg, wav, events;
    bool loop = false;
    int kbps = 192;
    bool analyse = false;
};

// Reads, parses and renders the song, then writes the requested outputs in the order MP3, Ogg,
// WAV, events. Returns the process exit status: 0 when everything asked for was written, 1
// otherwise.
int RenderSong(const SongArgs& args) {
    std::ifstream in(args.file, std::ios::binary);
    if (!in) {
        Fail(args.file, "cannot read");
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    Song song;
    try {
        song = SongParser::Parse(text.str(), args.file);
    } catch (const SongParser::Error& error) {
        // Printed as it stands rather than through Fail, which would put a location in front; the
        // parser was given the file name for its own messages.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    SongRenderer::Options options;
    options.loop = args.loop;
    // The track levels are used only by the analysis printout at the end, so they are requested
    // only for it.
    options.measureTracks = args.analyse;
    const SongRenderer::Result result = SongRenderer::Render(song, options);
    // assets/songs/neon_avenue.song gives neon_avenue. The name also determines the Ogg stream
    // serial, so --name changes the bytes of the Ogg file as well as the event file.
    const std::string name =
        args.name.empty() ? std::filesystem::path(args.file).stem().string() : args.name;
    // Checked once before any output so that a bad mix leaves no files behind. EncodeWav makes no
    // such check of its own.
    if (!result.audio.AllFinite()) {
        Fail(args.file, "the mix has samples that are not finite numbers; nothing written");
        return 1;
    }

    // Once this turns false, the && chains below skip every later write. Files already written
    // stay in place.
    bool ok = true;
    if (!args.mp3.empty()) {
        // Encoded once however many paths were given, so the copies are identical.
        const std::vector<std::uint8_t> mp3 = AudioFile::EncodeMp3(result.audio, args.kbps);
        if (mp3.empty()) Fail(args.mp3.front(), "MP3 encoding failed");
        ok = !mp3.empty();
        for (const std::string& path : args.mp3)
            ok = ok && AudioFile::Write(path, mp3);
    }
    if (!args.ogg.empty()) {
        // The serial comes from the name but the title tag from the song itself, so --name does
        // not alter the tag.
        const auto ogg = AudioFile::EncodeOgg(result.audio, 0.5f, song.title, Serial(name));
        if (ogg.empty()) Fail(args.ogg, "Vorbis encoding failed");
        ok = ok && !ogg.empty() && AudioFile::Write(args.ogg, ogg);
    }
    if (!args.wav.empty())
        ok = ok && AudioFile::Write(args.wav, AudioFile::EncodeWav(result.audio));
    // Written last, so the event file appears only if every requested audio file was written. It
    // receives the rendered frame count along with the timeline.
    if (!args.events.empty())
        ok = ok && WriteText(args.events,
                             EventFile::Write(name, song, result.timeline, result.audio.Frames()));
    // Printed even after a failed write; only the exit status and the messages on stderr tell the
    // two cases apart.
    std::printf("%s: %s, %.0f BPM, %d bars, %.1f s, %.1f LUFS, peak %.1f dBFS, %zu notes\n",
                name.c_str(), song.key.c_str(), song.tempo, song.TotalBars(),
                static_cast<double>(result.audio.Frames()) / kSampleRate, result.lufs,
                result.peakDb, result.timeline.notes.size());
    if (args.analyse) {
        PrintRhythm(result.audio, song.tempo, song.swing, song.swingSteps);
        std::printf("  track levels (dB against the mix):");
        // trackLevels is indexed in step with song.tracks and relies on measureTracks having been
        // set above, which args.analyse does.
        for (std::size_t i = 0; i < song.tracks.size(); ++i)
            std::printf(" %s %.1f", song.tracks[i].name.c_str(), result.trackLevels[i]);
        std::printf("\n");
    }
    return ok ? 0 : 1;
}

// Renders one effect by name, prints its figures if asked, then writes whichever of the three
// paths are not empty. With no paths and no measuring it only checks that the name is known.
int RenderEffect(const std::string& name, const std::string& ogg, const std::string& wav,
                 const std::string& note, bool measure) {
    const auto audio = SoundEffects::Render(name);
    if (!audio) {
        Fail(name, "unknown effect (cadence_synth effects lists them)");
        return 1;
    }
    // The measurements come before any writing, so they appear even if an output fails. The limit
    // of 0.0 leaves the upper side of the speaker band open, while the last band is closed on both
    // sides.
    if (measure) {
        std::printf(
            "%s: %.2f s, %.1f LUFS (loudest 400 ms), %.1f above %.0f Hz, %.1f in 1-4 kHz, peak "
            "%.1f dBFS\n",
            name.c_str(), static_cast<double>(audio->Frames()) / kSampleRate,
            Loudness::MaxMomentaryLufs(*audio),
            Loudness::MaxMomentaryLufs(Loudness::Band(*audio, Loudness::kSpeakerLowHz, 0.0)),
            Loudness::kSpeakerLowHz,
            Loudness::MaxMomentaryLufs(Loudness::Band(*audio, 1000.0, 4000.0)),
            Loudness::PeakDbfs(*audio));
    }
    bool ok = true;
    if (!ogg.empty()) {
        const auto bytes = AudioFile::EncodeOgg(*audio, 0.5f, name, Serial(name));
        if (bytes.empty()) Fail(ogg, "Vorbis encoding failed");
        // The encode result is tested first, so an empty file is never written over an existing
        // one.
        ok = !bytes.empty() && AudioFile::Write(ogg, bytes);
    }
    if (!wav.empty()) ok = ok && AudioFile::Write(wav, AudioFile::EncodeWav(*audio));
    // The note describes the calibration constants whichever effect is being rendered; only its
    // name field follows the argument.
    if (!note.empty()) {
        // Rounded to the nearest sample instead of truncated, so the index is at most half a
        // sample away from the time in seconds.
        const long beat = std::lround(SoundEffects::kCalibrationBeat * kSampleRate);
        std::ostringstream json;
        json << "{\n\"name\": \"" << name << "\",\n\"sampleRate\": " << kSampleRate
             << ",\n\"length\": " << SoundEffects::kCalibrationLength
             << ",\n\"beat\": " << SoundEffects::kCalibrationBeat << ",\n\"beatSample\": " << beat
             << "\n}\n";
        ok = ok && WriteText(note, json.str());
    }
    return ok ? 0 : 1;
}

// The bpm default never takes effect from the command line, because main makes that option
// required.
struct AnalyseArgs {
    std::string file;
    double bpm = 120.0;
    double swing = 0.0;
    int swingUnit = 16;
    bool onsets = false;
    std::vector<double> cuts;
};

// Prints figures for the whole file first, then one line per span between cuts, then the onsets if
// asked. Only a failed decode gives status 1.
int Analyse(const AnalyseArgs& args) {
    const auto audio = AudioFile::DecodeMp3(args.file);
    // DecodeMp3 prints its own reasons, so nothing is added here.
    if (!audio) return 1;
    std::printf(
        "%s: %.1f s, %.2f LUFS, %.2f LUFS above %.0f Hz, peak %.1f dBFS, DC %.4f, "
        "first rise at %.4f s\n",
        args.file.c_str(), static_cast<double>(audio->Frames()) / kSampleRate,
        Loudness::IntegratedLufs(*audio),
        Loudness::IntegratedLufs(Loudness::Band(*audio, Loudness::kSpeakerLowHz, 0.0)),
        Loudness::kSpeakerLowHz, Loudness::PeakDbfs(*audio), audio->Mean(),
        static_cast<double>(OnsetAnalysis::FirstRise(*audio, 0.1f)) / kSampleRate);
    // A swing unit of 8 passes two steps and any other value passes one, as an eighth note spans
    // two sixteenths.
    const OnsetAnalysis::Report rhythm =
        PrintRhythm(*audio, args.bpm, args.swing, args.swingUnit == 8 ? 2 : 1);
    // The loudness of each stretch between two cuts, for figures per section.
    for (std::size_t i = 0; i + 1 < args.cuts.size(); ++i) {
        // Neighbouring cuts pair up: 0 12.5 30 gives the spans 0-12.5 and 12.5-30. A single cut
        // gives none.
        const double from = args.cuts[i], to = args.cuts[i + 1];
        // Cuts past the end are pulled back to the last frame, and a negative start becomes 0, as
        // a negative value has no defined conversion to an unsigned type.
        const auto first =
            std::min(audio->Frames(), static_cast<std::size_t>(std::max(0.0, from) * kSampleRate));
        // Using the larger of the two times keeps last from falling before first, where the
        // unsigned difference would wrap. The pair 30 12.5 gives an empty span, which reads -70
        // LUFS.
        const auto last =
            std::min(audio->Frames(), static_cast<std::size_t>(std::max(from, to) * kSampleRate));
        // Each span is copied out and measured alone, so the loudness gate adapts to that span.
        // The figures therefore need not average to the one for the whole file.
        AudioBuffer part(last - first);
        std::copy(audio->left.begin() + static_cast<long>(first),
                  audio->left.begin() + static_cast<long>(last), part.left.begin());
        std::copy(audio->right.begin() + static_cast<long>(first),
                  audio->right.begin() + static_cast<long>(last), part.right.begin());
        std::printf("  span %.3f-%.3f s: %.2f LUFS\n", from, to, Loudness::IntegratedLufs(part));
    }
    // Uses the onsets already found for the rhythm line, so the audio is not analysed a second
    // time.
    if (args.onsets)
        for (const std::int64_t onset : rhythm.onsets)
            std::printf("  onset %.4f s\n", static_cast<double>(onset) / kSampleRate);
    return 0;
}

// Bare names, one per line, in the form the effect command accepts.
int ListEffects() {
    for (const std::string& name : SoundEffects::Names())
        std::printf("%s\n", name.c_str());
    return 0;
}

// The effect coin goes to coin.ogg in the given directory, which is created on the first write if
// needed. The empty strings switch off the WAV and note outputs. The first failure ends the run
// and leaves the earlier files in place.
int RenderEffects(const std::filesystem::path& dir) {
    for (const std::string& name : SoundEffects::Names())
        if (RenderEffect(name, (dir / (name + ".ogg")).string(), "", "", false) != 0) return 1;
    return 0;
}

// Tab-separated columns, so a script can split the lines even where a field contains spaces.
int ListPresets() {
    for (const Presets::Preset& preset : Presets::Builtin().All())
        std::printf("%s\t%s\t%s\n", preset.name.c_str(), preset.instrument.drum ? "drum" : "tone",
                    preset.instrument.role.c_str());
    return 0;
}

// The fourth column appears only for mixer keys; other lines end after the range.
int ListKeys() {
    for (const PatchKeys::Description& key : PatchKeys::Describe())
        std::printf("%s\t%s\t%s%s\n", key.name.c_str(), key.appliesTo.c_str(), key.range.c_str(),
                    key.mixer ? "\tmixer" : "");
    return 0;
}

}  // namespace

// Declares the subcommands, parses, then runs the one that was chosen. The options are bound to
// local variables by reference and filled during parsing, so those variables must stay alive until
// then and hold their defaults beforehand.
int main(int argc, char** argv) {
    CLI::App app{"cadence_synth - renders the game's music and sound effects"};
    // Exactly one subcommand must be given; the parser rejects none or two.
    app.require_subcommand(1);

    SongArgs song;
    CLI::App* songCommand = app.add_subcommand("song", "Render a .song file");
    songCommand->add_option("file", song.file, "The .song source")->required();
    songCommand->add_option("--name", song.name, "Name in the event file (default: file stem)");
    songCommand->add_option("--mp3", song.mp3, "MP3 output (may be given more than once)");
    songCommand->add_option("--ogg", song.ogg, "Ogg Vorbis output");
    songCommand->add_option("--wav", song.wav, "WAV output");
    songCommand->add_option("--events", song.events, "Note-event file (JSON)");
    // The help text takes its default from the current value of song.kbps, so 192 has to be set
    // before this line.
    songCommand->add_option("--kbps", song.kbps, "MP3 bit rate")->capture_default_str();
    songCommand->add_flag("--loop", song.loop, "Fold the tail onto the start for a seamless loop");
    songCommand->add_flag("--analyse", song.analyse, "Print onset and tempo measurements");

    std::string effectName, effectOgg, effectWav, effectNote;
    CLI::App* effectCommand = app.add_subcommand("effect", "Render a sound effect");
    effectCommand->add_option("name", effectName, "Effect name")->required();
    effectCommand->add_option("--ogg", effectOgg, "Ogg Vorbis output");
    effectCommand->add_option("--wav", effectWav, "WAV output");
    effectCommand->add_option("--note", effectNote, "JSON note with the calibration beat time");
    bool measureEffect = false;
    effectCommand->add_flag("--measure", measureEffect,
                            "Print its loudness: full band, above 300 Hz and in 1-4 kHz");

    std::string effectsDir;
    CLI::App* listCommand =
        app.add_subcommand("effects", "List the game's effects, or render them all");
    // Giving this option turns the command from listing into rendering; the choice is made after
    // parsing, by whether the string is empty.
    listCommand->add_option("--ogg-dir", effectsDir, "Render each to DIR/<name>.ogg");

    bool listKeys = false;
    CLI::App* presetsCommand =
        app.add_subcommand("presets", "List the instrument presets (name, kind, role)");
    presetsCommand->add_flag("--keys", listKeys,
                             "List the keys a preset or track line takes, with their ranges");

    AnalyseArgs analyse;
    CLI::App* analyseCommand = app.add_subcommand("analyse", "Loudness and rhythm of an MP3 file");
    // Positional, as its name has no leading dashes; the options may come before or after it.
    analyseCommand->add_option("file", analyse.file)->required();
    analyseCommand->add_option("--bpm", analyse.bpm)->required();
    analyseCommand->add_option("--swing", analyse.swing);
    analyseCommand->add_option("--swing-unit", analyse.swingUnit);
    analyseCommand->add_flag("--onsets", analyse.onsets, "Print the time of every onset found");
    // Takes a list of values after one flag, as in --cuts 0 12.5 30.
    analyseCommand->add_option("--cuts", analyse.cuts,
                               "Times (s) that cut the song into stretches; prints the loudness "
                               "of each");

    // This macro returns from main by itself on a parse error or a help request, with the exit
    // code CLI11 chooses, so the lines below see only complete arguments.
    CLI11_PARSE(app, argc, argv);
    if (songCommand->parsed()) return RenderSong(song);
    if (effectCommand->parsed())
        return RenderEffect(effectName, effectOgg, effectWav, effectNote, measureEffect);
    if (listCommand->parsed())
        return effectsDir.empty() ? ListEffects() : RenderEffects(effectsDir);
    if (presetsCommand->parsed()) return listKeys ? ListKeys() : ListPresets();
    if (analyseCommand->parsed()) return Analyse(analyse);
    // The parser demands one of the subcommands tested above, so this mainly gives the function a
    // defined result.
    return 1;
}
