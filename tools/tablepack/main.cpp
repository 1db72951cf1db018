// tablepack: checks the game's tables and note charts with the game's own parser and packs
// them, encrypted, into the content's resource store. The build runs it; see CMakeLists.txt.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "platform/Log.h"
#include "tools/tablepack/TableKind.h"
#include "tools/tablepack/TablePack.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks and packs tables and note charts into the content's resource store"};
    cadence::TablePack::Options options;
    bool schemas = false;
    app.add_flag("--schemas", schemas, "Print the columns and types of every record table");
    app.add_option("--out", options.out, "The content's Resources folder");
    app.add_option("--tables", options.tableDirs, "Folder of <Name>.tsv tables (must exist)");
    app.add_option("--charts", options.chartDirs,
                   "Folder of <name>.tsv charts (skipped when absent)");
    CLI11_PARSE(app, argc, argv);
    if (schemas) {
        std::fputs(cadence::TableKind::Schemas().c_str(), stdout);
        return 0;
    }
    if (options.out.empty()) {
        std::fprintf(stderr, "tablepack: --out is required\n");
        return 2;
    }
    if (options.tableDirs.empty() && options.chartDirs.empty()) {
        std::fprintf(stderr, "tablepack: give at least one --tables or --charts folder\n");
        return 2;
    }

    // The parser logs every refusal with the whole table text; the diagnostics below say
    // the same with file, line and column.
    cadence::Log::SetConsole(false);
    const cadence::TablePack::Result result = cadence::TablePack::Run(options);
    for (const std::string& error : result.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    if (!result.errors.empty()) {
        std::fprintf(stderr, "tablepack: %zu error(s), packing stopped\n", result.errors.size());
        return 1;
    }
    return 0;
}
