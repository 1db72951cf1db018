// cadence_chartgen: writes a song's note chart from its note events, or checks a chart, and
// fails with one "<song>: <time>: <reason>" line per problem when it cannot be played.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "data/ActorData.h"
#include "data/SongData.h"
#include "data/TableParser.h"
#include "tools/chartgen/ChartChecker.h"
#include "tools/chartgen/ChartGenerator.h"
#include "tools/chartgen/ChartWriter.h"
#include "tools/chartgen/ItemCatalog.h"
#include "tools/chartgen/SongEvents.h"
#include "tools/chartgen/SongParams.h"

namespace {

using namespace cadence;
using namespace cadence::chartgen;
namespace fs = std::filesystem;

// Opened in binary mode so the parser gets the bytes exactly as stored, with no line-end
// translation on platforms that do it. A failed open throws with the path first, and main prints
// that text as it stands.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ParseValue signals failure with an empty result and puts the reason in `error`; the file name is
// added here so the printed message says which table is broken.
template <typename T>
std::vector<T> ReadTable(const fs::path& file) {
    TableError error;
    auto rows = TableParser::ParseValue<T>(ReadText(file), &error);
    if (!rows) throw std::runtime_error(file.string() + ": " + error.message);
    // The explicit move is needed: `*rows` is an lvalue, so returning it plainly would copy the
    // whole vector.
    return std::move(*rows);
}

// Writes the text to a sibling file and renames it over the target, so a failure while writing
// leaves the previous chart untouched. The temporary name is the full path plus ".tmp", which
// keeps both in one directory, as a rename can't be relied on to cross file systems.
void WriteAtomically(const fs::path& file, const std::string& text) {
    // A bare file name has no parent path, and create_directories would fail on an empty one.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename; some platforms refuse to rename a
        // file that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing pushes buffered bytes out now, so a full disk shows up before the old chart is
        // replaced. A failed open is caught here too, because the stream is then already in a
        // failed state.
        if (!out.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, file);
}

std::string Summary(const std::string& name, const SongParams& params,
                    const ChartChecker::Stats& stats) {
    // snprintf cuts the line at the buffer's size, so a very long song name shortens the summary
    // instead of overrunning it.
    char line[512];
    std::snprintf(line, sizeof line,
                  "%s: difficulty %d, speed %d: %zu rows, %zu tiles (%zu long notes, %zu side "
                  "tiles, %zu sliding, %zu colour), %zu items (%zu long), %zu barriers, shortest "
                  "jump %.3f s",
                  name.c_str(), params.difficulty, params.speed, stats.rows, stats.tiles,
                  stats.longNotes, stats.sideTiles, stats.slidingTiles, stats.colourTiles,
                  stats.items, stats.longItems, stats.barriers, stats.minJump);
    // The per-code counts go into a string because their number depends on the chart; two gems and
    // a coin add " 0=2 1=1".
    std::string text = line;
    text += "; items by IsHit code:";
    for (const auto& [code, count] : stats.itemsByCode)
        text += " " + std::to_string(code) + "=" + std::to_string(count);
    return text;
}

// Filled in by the command-line parser. An empty string means the option was not given, and Run
// picks the mode from whether `check` is empty.
struct Options {
    std::string events;
    std::string check;
    std::string songs;
    std::string items;
    std::string out;
    bool summary = false;
};

struct Song {
    std::string name;
    SongParams params;
    PlayLimits limits;
};

// Looks the song up by its chart name; `table` serves only the error message. A song without a row
// can't be generated or checked, since its difficulty and speed come from there.
Song FindSong(const std::vector<SongData>& songs, const std::string& name,
              const std::string& table) {
    const std::optional<SongParams> params = SongParams::Find(songs, name);
    if (!params) throw std::runtime_error(table + ": no song with chart " + name);
    Song song{name, *params, {}};
    // Sliding notes drift at a rate set by the song's road speed, so this limit is taken from the
    // row while the others keep their defaults.
    song.limits.slideSpeed = params->SlideSpeed();
    return song;
}

// Checks the rows, prints the summary and the problems; true when the chart is playable.
bool Report(const Song& song, const std::vector<MusicNoteData>& rows, const ItemCatalog& catalog,
            bool summary) {
    const ChartChecker::Report report =
        ChartChecker::Check(rows, catalog.codes, song.limits, catalog.twin);
    // Printed before the problems and whatever the verdict, so the counts of a rejected chart can
    // be seen too. The summary goes to stdout and the problems to stderr, which lets a caller
    // separate them.
    if (summary) std::cout << Summary(song.name, song.params, report.stats) << '\n';
    for (const ChartChecker::Issue& issue : report.issues)
        std::cerr << song.name << ": " << ChartChecker::FormatTime(issue.time) << ": "
                  << issue.message << '\n';
    return report.Playable();
}

// The song is found by the chart's file name without directory and extension: "charts/abc.tsv"
// looks up "abc". A renamed chart file therefore finds another row or none.
int Check(const Options& options, const std::vector<SongData>& songs, const ItemCatalog& catalog) {
    const Song song = FindSong(songs, fs::path(options.check).stem().string(), options.songs);
    TableError error;
    const auto rows = TableParser::ParseValue<MusicNoteData>(ReadText(options.check), &error);
    if (!rows) throw std::runtime_error(options.check + ": " + error.message);
    return Report(song, *rows, catalog, options.summary) ? 0 : 1;
}

// Builds the rows and their text, parses that text again, checks the result and stores it last, so
// a chart that fails the check never reaches the output path. Here the song's name comes from the
// event file's contents, not from its file name.
int Generate(const Options& options, const std::vector<SongData>& songs,
             const ItemCatalog& catalog) {
    const SongEvents events = SongEvents::Load(options.events);
    const Song song = FindSong(songs, events.name, options.songs);
    std::vector<MusicNoteData> rows =
        ChartGenerator::Generate(events, song.params, catalog, song.limits);
    const std::string text = ChartWriter::Write(rows);
    // Check what the game will read, not what was meant to be written.
    if (!rows.empty()) {
        // An empty chart skips this step and goes to the check as it is.
        auto parsed = TableParser::ParseValue<MusicNoteData>(text);
        if (!parsed) throw std::logic_error(song.name + ": the written chart does not parse");
        rows = std::move(*parsed);
    }
    if (!Report(song, rows, catalog, options.summary)) {
        // Never leave an older chart behind to be packed.
        if (!options.out.empty()) fs::remove(options.out);
        return 1;
    }
    // Without an output path the chart is still generated and checked, which gives a dry run.
    if (!options.out.empty()) WriteAtomically(options.out, text);
    return 0;
}

// Both tables are loaded before the mode is chosen, because generating and checking each need the
// item codes and the song's row.
int Run(const Options& options) {
    const ItemCatalog catalog = ItemCatalog::FromRecords(ReadTable<ActorData>(options.items));
    const std::vector<SongData> songs = ReadTable<SongData>(options.songs);
    return options.check.empty() ? Generate(options, songs, catalog)
                                 : Check(options, songs, catalog);
}

}  // namespace

// Returns 0 for a playable chart, 1 for an unplayable one or an exception, and 2 when no mode is
// given. Malformed arguments end in CLI11_PARSE, which returns from main with the library's own
// code.
int main(int argc, char** argv) {
    CLI::App app{"Writes a song's note chart from its note events, or checks a chart"};
    Options options;
    auto* events = app.add_option("--events", options.events, "note-event file of the song")
                       ->check(CLI::ExistingFile);
    auto* check = app.add_option("--check", options.check,
                                 "chart to check instead; its file name is the chart name")
                      ->check(CLI::ExistingFile);
    // Giving both modes is a parse error, so Run never has to choose between them.
    events->excludes(check);
    app.add_option("--songs", options.songs, "song table (difficulty, road speed)")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--items", options.items, "item table")->required()->check(CLI::ExistingFile);
    app.add_option("--out", options.out, "chart file to write")->needs(events);
    app.add_flag("--summary", options.summary, "print the chart's counts");
    CLI11_PARSE(app, argc, argv);
    // The exclusion above rules out both options at once but not neither, so that case is tested
    // by hand.
    if (options.events.empty() && options.check.empty()) {
        std::cerr << "cadence_chartgen: give --events or --check\n";
        return 2;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';  // each names its file first
        return 1;
    }
}
