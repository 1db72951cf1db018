/*
 * Turns .tsv sources into encrypted assets in three stages: collect, pack in memory, write.
 * Collect pairs a source with its check and its target path; Pack reads, checks and encrypts it,
 * or adds a line to the shared error list. Run tries every collected source before looking at that
 * list, and goes on to write files and prune the output folders only when it is empty. The order
 * matters: pruning relies on the set of targets just written, and writing before the last check
 * would let a refused source leave a half-updated pack.
 */
#include "tools/tablepack/TablePack.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "tools/tablepack/TableKind.h"

namespace cadence {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNotesFolder = "Notes";

struct Source {
    fs::path file;
    TableKind::Check check;  // nullptr for a table the game never reads
    fs::path target;
    bool chart = false;
};

struct Packed {
    fs::path target;
    Bytes bytes;
};

std::string Describe(const fs::path& file, const TableError& error) {
    std::string text = file.string();
    if (error.line > 0) {
        text.append(":").append(std::to_string(error.line));
        if (error.column > 0) text.append(":").append(std::to_string(error.column));
    }
    text.append(": ").append(error.message);
    if (!error.detail.empty()) text.append(" (").append(error.detail).append(")");
    return text;
}

// The .tsv files of a folder, sorted so that nothing depends on the file system's order.
std::optional<std::vector<fs::path>> TsvFiles(const fs::path& dir,
                                              std::vector<std::string>& errors) {
    std::error_code ec;
    std::vector<fs::path> files;
    // The error_code forms end the loop instead of throwing, so a failure to open or to advance is
    // told from a normal end by testing ec afterwards.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".tsv") files.push_back(it->path());
    }
    if (ec) {
        errors.push_back(dir.string() + ": cannot list the folder: " + ec.message());
        return std::nullopt;
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A table folder must exist; a chart folder may not exist yet.
void Collect(const fs::path& dir, bool charts, const fs::path& folder, std::vector<Source>& sources,
             std::vector<std::string>& errors) {
    if (!fs::is_directory(dir)) {
        if (!charts) errors.push_back(dir.string() + ": no such table folder");
        return;
    }
    const std::optional<std::vector<fs::path>> files = TsvFiles(dir, errors);
    if (!files) return;
    for (const fs::path& file : *files) {
        const std::string name = file.stem().string();
        const TableKind::Check check = charts ? TableKind::Chart : TableKind::ForTable(name);
        sources.push_back({file, check, folder / GameUtility::GetBase64Name(name), charts});
    }
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Read in binary, so the line endings reach the asset unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// What the game's parser lets through but a table must not have: a row with fewer cells than
// the line of names (the game would fill the rest with defaults) and, in a table (not a chart),
// a key in the first column that an earlier row already used (the game keeps one of them).
bool RowsAreWhole(std::string_view text, bool keyed, TableError& error) {
    std::size_t names = 0;
    int line = 0, nonEmpty = 0;
    std::map<std::string, int, std::less<>> keys;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view row = text.substr(start, end - start);
        start = end + 1;
        ++line;
        if (!row.empty() && row.back() == '\r') row.remove_suffix(1);
        // Blank lines add to line but not to nonEmpty, so the reported position matches the file
        // while the second non-empty line stays the line of names.
        if (row.empty()) continue;
        // Cells are tabs plus one: a row with two tabs has three cells, one short of a table with
        // four names.
        const std::size_t cells =
            static_cast<std::size_t>(std::count(row.begin(), row.end(), '\t')) + 1;
        if (++nonEmpty == 2) names = cells;
        if (nonEmpty <= 2) continue;
        error.line = line;
        error.row = nonEmpty;
        if (cells < names) {
            error.message = "a row of " + std::to_string(cells) + " cells; the line of names has " +
                            std::to_string(names);
            return false;
        }
        const std::string_view key = row.substr(0, row.find('\t'));
        // On a repeat, emplace leaves the map alone and first points at the earlier row, whose
        // line goes into the message. Charts pass keyed as false, so notes may share a first cell.
        if (const auto [first, added] = keys.emplace(std::string(key), line); keyed && !added) {
            error.column = 1;
            error.message = "key " + std::string(key) + " is already used on line " +
                            std::to_string(first->second);
            return false;
        }
    }
    return true;
}

// `packedFrom` maps each asset to the source already packed there: one name in two chart
// folders would make two charts overwrite each other.
std::optional<Packed> Pack(const Source& source, const std::string& key,
                           std::map<fs::path, fs::path>& packedFrom,
                           std::vector<std::string>& errors) {
    const std::string where = source.file.string() + ": ";
    if (!source.check) {
        errors.push_back(where + "unknown table \"" + source.file.stem().string() +
                         "\"; the game reads " + TableKind::KnownNames());
        return std::nullopt;
    }
    // The target is claimed before the file is read, so a later namesake is refused even when this
    // one fails its own check.
    if (const auto [first, added] = packedFrom.emplace(source.target, source.file); !added) {
        errors.push_back(where + "same name as " + first->second.string() +
                         ", both would be packed to " + source.target.string());
        return std::nullopt;
    }
    const std::optional<std::string> text = ReadFile(source.file);
    if (!text) {
        errors.push_back(where + "cannot read the file");
        return std::nullopt;
    }
    TableError error;
    // The short circuit keeps the parser's reason: RowsAreWhole would overwrite line and row in
    // the same error.
    if (!source.check(*text, error) || !RowsAreWhole(*text, !source.chart, error)) {
        errors.push_back(Describe(source.file, error));
        return std::nullopt;
    }
    return Packed{source.target, Encryption::Encrypt(Crypto::View(*text), key)};
}

// Writes beside the target and renames, so a reader never sees half a file.
bool WriteAtomically(const Packed& packed, std::vector<std::string>& errors) {
    std::error_code ec;
    fs::create_directories(packed.target.parent_path(), ec);
    // The temporary name sits in the target's own folder, which keeps the rename within one file
    // system.
    fs::path temp = packed.target;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(packed.bytes.data()),
                  static_cast<std::streamsize>(packed.bytes.size()));
        // Closing flushes the buffer, so a full disk may show only now; the one test after it
        // covers open, write and close.
        out.close();
        if (!out) {
            errors.push_back(temp.string() + ": cannot write the file");
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, packed.target, ec);
    if (ec) {
        errors.push_back(packed.target.string() + ": cannot replace the file: " + ec.message());
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Removes what an earlier run packed from sources that are gone.
void Prune(const fs::path& folder, const std::set<fs::path>& keep,
           std::vector<std::string>& errors) {
    std::error_code ec;
    // Files are gathered first and removed afterwards, because it is unspecified what an iterator
    // sees when its folder changes under it.
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Paths compare as spelled, so keep must hold targets built from this same folder value. A
        // .tmp file left by an interrupted run goes too.
        if (it->is_regular_file() && !keep.contains(it->path())) stale.push_back(it->path());
    }
    for (const fs::path& file : stale) {
        if (!fs::remove(file, ec) && ec)
            errors.push_back(file.string() + ": cannot remove the stale file: " + ec.message());
    }
}

}  // namespace

TablePack::Result TablePack::Run(const Options& options) {
    Result result;
    const fs::path tablesFolder = options.out / Const::ResTables;
    const fs::path notesFolder = options.out / kNotesFolder;

    std::vector<Source> sources;
    for (const fs::path& dir : options.tableDirs)
        Collect(dir, false, tablesFolder, sources, result.errors);
    // Tables are collected first, so this size splits the list: 10 sources with 8 tables leave 2
    // charts.
    const std::size_t tableCount = sources.size();
    for (const fs::path& dir : options.chartDirs)
        Collect(dir, true, notesFolder, sources, result.errors);

    const std::string key = Const::EncryptionKey();
    std::map<fs::path, fs::path> packedFrom;
    std::vector<Packed> packed;
    for (const Source& source : sources) {
        if (std::optional<Packed> file = Pack(source, key, packedFrom, result.errors))
            packed.push_back(std::move(*file));
    }
    if (!result.errors.empty()) return result;

    std::set<fs::path> written;
    for (const Packed& file : packed) {
        // A failed write ends the run before pruning, with both counts still zero.
        if (!WriteAtomically(file, result.errors)) return result;
        written.insert(file.target);
    }
    std::error_code ec;
    // A kind of folder is pruned only if the options name one, so a run with tables alone leaves
    // Notes untouched. If the named chart folders are all absent, Notes is emptied.
    if (!options.tableDirs.empty()) {
        fs::create_directories(tablesFolder, ec);
        Prune(tablesFolder, written, result.errors);
    }
    if (!options.chartDirs.empty()) {
        fs::create_directories(notesFolder, ec);
        Prune(notesFolder, written, result.errors);
    }
    result.tables = tableCount;
    result.charts = sources.size() - tableCount;
    return result;
}

}  // namespace cadence
