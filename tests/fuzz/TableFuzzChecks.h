#pragma once

// What every answer of the table parser must satisfy, whatever the text: a parse yields one
// record per record line, a refusal points at a real line and the very cell it names, line
// ends do not change the outcome, and a raw grid has the shape it promises.
#include <cstddef>
#include <string>
#include <string_view>

#include "data/TableParser.h"

namespace cadence::fuzz {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// Cell `column` (1-based) of a line, empty cells counted.
inline std::string_view CellAt(std::string_view line, int column) {
    for (int i = 1; i < column; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

// Every LF made CR LF: only empty lines are added, and those are dropped before counting.
inline std::string WithCrLf(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c == '\n') out.push_back('\r');
        out.push_back(c);
    }
    return out;
}

template <typename T>
void CheckRecords(std::string_view text) {
    const TableLines lines(text);
    TableError error;
    const auto records = TableParser::ParseValue<T>(text, &error);
    if (records) {
        Check(lines.size() >= 3 && records->size() == lines.size() - 2);
    } else if (error.column > 0) {
        Check(error.row >= 3 && static_cast<std::size_t>(error.row) <= lines.size());
        const std::size_t index = static_cast<std::size_t>(error.row - 1);
        Check(error.line == lines.SourceLine(index));
        Check(!error.cell.empty() && error.cell.find('\t') == std::string::npos);
        Check(CellAt(lines[index], error.column) == error.cell);
        Check(error.message.starts_with("ParseError: Row=" + std::to_string(error.row) +
                                        " Column=" + std::to_string(error.column) + " "));
    } else {
        // Refused as a whole: too few lines, or a line of names that names no field.
        Check(text.empty() || lines.size() < 3 ||
              error.message.starts_with("no column name of the table names a field: "));
    }

    const std::string crlf = WithCrLf(text);
    TableError crlfError;
    const auto crlfRecords = TableParser::ParseValue<T>(crlf, &crlfError);
    Check(crlfRecords.has_value() == records.has_value());
    if (records) Check(crlfRecords->size() == records->size());
    Check(crlfError.row == error.row && crlfError.column == error.column &&
          crlfError.message == error.message);
}

inline void CheckGrid(std::string_view text) {
    const auto grid = TableParser::ParseTableValue(text);
    if (!grid) return;
    const TableLines lines(text);
    Check(grid->rows() == lines.size());
    Check(grid->columns() == TableParser::ParseLine(lines[1]).size() + 1);
    for (std::size_t column = 0; column < grid->columns(); ++column)
        Check(grid->At(column, grid->rows() - 1).empty());
}

}  // namespace cadence::fuzz
