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

// The language table is read as a raw grid, never as records.
bool Grid(std::string_view text, TableError& error) {
    return TableParser::ParseTableValue(text, &error).has_value();
}

struct NamedTable {
    std::string_view name;
    TableKind::Check check;
};

constexpr NamedTable kTables[] = {
    {"Actor", Records<ActorData>},         {"Road", Records<ActorData>},
    {"Scene", Records<ActorData>},         {"Item", Records<ActorData>},
    {"RewardDay", Records<RewardDayData>}, {"Task", Records<TaskData>},
    {"Tips", Records<TipsData>},           {"Languages", Grid},
};

// One song table per market: "SongData_Android", "SongData_Android_ar", ...
constexpr std::string_view kSongTablePrefix = "SongData_";

}  // namespace

TableKind::Check TableKind::ForTable(std::string_view name) {
    const auto found = std::find_if(std::begin(kTables), std::end(kTables),
                                    [name](const NamedTable& table) { return table.name == name; });
    if (found != std::end(kTables)) return found->check;
    if (name.size() > kSongTablePrefix.size() && name.starts_with(kSongTablePrefix))
        return Records<SongData>;
    return nullptr;
}

bool TableKind::Chart(std::string_view text, TableError& error) {
    return Records<MusicNoteData>(text, error);
}

std::string TableKind::KnownNames() {
    std::string names;
    for (const NamedTable& table : kTables)
        names.append(table.name).append(", ");
    return names.append(kSongTablePrefix).append("<market>");
}

}  // namespace cadence
