// Feeds arbitrary bytes to the chart parser and the raw grid, and checks what every answer
// must satisfy: a parse yields one record per record line, a refusal points at a real line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/TableParser.h"
#include "gameplay/MusicNoteData.h"

namespace {

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cadence;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TableLines lines(text);

    TableError error;
    if (const auto notes = TableParser::ParseValue<MusicNoteData>(text, &error)) {
        Check(lines.size() >= 3 && notes->size() == lines.size() - 2);
    } else if (error.column > 0) {
        Check(error.row >= 3 && static_cast<std::size_t>(error.row) <= lines.size());
        Check(error.line == lines.SourceLine(static_cast<std::size_t>(error.row - 1)));
        Check(!error.cell.empty() && error.cell.find('\t') == std::string::npos);
    } else {
        Check(text.empty() || lines.size() < 3);
    }

    if (const auto grid = TableParser::ParseTableValue(text)) {
        Check(grid->rows() == lines.size());
        Check(grid->columns() == TableParser::ParseLine(lines[1]).size() + 1);
        for (std::size_t column = 0; column < grid->columns(); ++column)
            Check(grid->At(column, grid->rows() - 1).empty());
    }
    return 0;
}
