#pragma once

#include <string>

namespace cadence {

// Why a table was refused, for callers that report it themselves (the content pipeline shows
// file, line, column and message). The parser has already logged it when this is filled.
struct TableError {
    // For a bad cell the "ParseError: ..." line; otherwise the logged error without the
    // table text it names.
    std::string message;
    // Why the cell was rejected; empty when the error is not about one cell.
    std::string detail;
    // 1-based line of the source text, blank lines included; 0 when not about one line.
    int line = 0;
    // 1-based among the non-empty lines, as the ParseError message counts; 0 when none.
    int row = 0;
    // 1-based cell of that line; 0 when not about one cell.
    int column = 0;
    std::string cell;
};

}  // namespace cadence
