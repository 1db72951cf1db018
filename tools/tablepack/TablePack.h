#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace cadence {

// Packs table and chart sources into the game's resource store: every <Name>.tsv of a table
// folder goes to Tables/<GetBase64Name(Name)>, every <name>.tsv of a chart folder to
// Notes/<GetBase64Name(name)>, each encrypted with the table cipher under the table key.
//
// Every source is first parsed as the game will read it; one refused file fails the whole
// run and nothing is written. Each file is replaced atomically, and a folder that was packed
// ends up holding exactly the packed files. Output depends only on the sources.
class TablePack {
public:
    struct Options {
        std::filesystem::path out;  // the content's Resources folder
        std::vector<std::filesystem::path> tableDirs;
        // Absent chart folders are skipped: generated charts may not exist yet.
        std::vector<std::filesystem::path> chartDirs;
    };

    struct Result {
        // One line per refused source or folder, "file:line:column: message" when the
        // parser names a cell; empty when everything was packed.
        std::vector<std::string> errors;
        std::size_t tables = 0;
        std::size_t charts = 0;
    };

    static Result Run(const Options& options);
};

}  // namespace cadence
