/*
 * Ties table names to a trial parse with the record type behind them, and prints the columns those
 * record types declare. A constant array pairs the fixed names with a check and a schema writer,
 * both instantiated from one template argument. Song tables are found by prefix instead, and
 * charts have an entry point of their own. The checks drop the parsed records and return just the
 * verdict, leaving the parser's reason in the caller's error.
 */
#include "tools/tablepack/TableKind.h"

#include <algorithm>
#include <iterator>

#include "data/ActorData.h"
#include "data/RewardDayData.h"
#include "data/SongData.h"
#include "data/TableParser.h"
#include "data/TaskData.h"
#include "data/TipsData.h"
#include "gameplay/chart/MusicNoteData.h"

namespace cadence {
namespace {

template <typename T>
bool Records(std::string_view text, TableError& error) {
    return TableParser::ParseValue<T>(text, &error).has_value();
}

// "Name<TAB>Field:Type<TAB>..." from the record's own field list.
template <typename T>
std::string Schema(std::string_view name) {
    std::string line(name);
    for (const TableField<T>& field : T::TableFields())
        line.append("\t").append(field.name).append(":").append(field.typeName);
    return line.append("\n");
}

// The language table is read as a raw grid, never as records.
bool Grid(std::string_view text, TableError& error) {
    return TableParser::ParseTableValue(text, &error).has_value();
}

struct NamedTable {
    std::string_view name;
    TableKind::Check check;
    std::string (*schema)(std::string_view name);  // nullptr for a grid
};

template <typename T>
constexpr NamedTable Table(std::string_view name) {
    return {name, Records<T>, Schema<T>};
}

constexpr NamedTable kTables[] = {
    Table<ActorData>("Actor"), Table<ActorData>("Road"),          Table<ActorData>("Scene"),
    Table<ActorData>("Item"),  Table<RewardDayData>("RewardDay"), Table<TaskData>("Task"),
    Table<TipsData>("Tips"),   {"Languages", Grid, nullptr},
};

// One song table per market: "SongData_Android", "SongData_Android_ar", ...
constexpr std::string_view kSongTablePrefix = "SongData_";

}  // namespace

TableKind::Check TableKind::ForTable(std::string_view name) {
    const auto found = std::find_if(std::begin(kTables), std::end(kTables),
                                    [name](const NamedTable& table) { return table.name == name; });
    if (found != std::end(kTables)) return found->check;
    // The name must be longer than the prefix: "SongData_Android" gets the song check, while
    // "SongData_" alone falls through to nullptr.
    if (name.size() > kSongTablePrefix.size() && name.starts_with(kSongTablePrefix))
        return Records<SongData>;
    return nullptr;
}

bool TableKind::Chart(std::string_view text, TableError& error) {
    return Records<MusicNoteData>(text, error);
}

std::string TableKind::Schemas() {
    std::string text;
    // The null test skips Languages, a raw grid with no field list to print.
    for (const NamedTable& table : kTables)
        if (table.schema) text += table.schema(table.name);
    // The prefix stands in for a name here, so one line covers the song tables of every market.
    return text + Schema<SongData>(kSongTablePrefix) + Schema<MusicNoteData>("<chart>");
}

std::string TableKind::KnownNames() {
    std::string names;
    for (const NamedTable& table : kTables)
        names.append(table.name).append(", ");
    return names.append(kSongTablePrefix).append("<market>");
}

}  // namespace cadence
