#pragma once

#include <string>
#include <string_view>

#include "data/TableError.h"

namespace cadence {

// How the game reads a table text: the record type of each named table, and of note charts.
// A check parses the text exactly as the game will and keeps the first refusal in `error`.
class TableKind {
public:
    using Check = bool (*)(std::string_view text, TableError& error);

    // The check for the table the game reads under `name`; nullptr for a name it never reads.
    static Check ForTable(std::string_view name);
    static bool Chart(std::string_view text, TableError& error);

    // The names ForTable knows, for messages.
    static std::string KnownNames();
    // The columns of every record table, from the records themselves: one line per table,
    // "Name<TAB>Field:Type<TAB>...", song tables under "SongData_" and charts under "<chart>".
    // The table lint reads this instead of keeping its own copy.
    static std::string Schemas();
};

}  // namespace cadence
