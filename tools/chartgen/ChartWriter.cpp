/*
 * Writes chart rows as tab-separated text: a line of captions, a line of field names, then one
 * line per row. ChartColumns pairs the fields of the MusicNoteData table with the entries of
 * kColumns, and Write uses that one list for headers and data alike, so cells stay under their
 * headings.
 */
#include "tools/chartgen/ChartWriter.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "gameplay/chart/EType.h"

namespace cadence::chartgen {
namespace {

using M = MusicNoteData;

// to_chars gives the shortest text that reads back as the same float, whatever the locale. Round
// values can come out in exponent form, 100000 as 1e+05. It writes no terminator, hence the
// explicit end.
std::string Number(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string Number(int value) {
    return std::to_string(value);
}

std::string Name(EType type) {
    // A value without a name in the table is written as its number.
    for (const TableCell::EnumName& name : TableEnum<EType>::kNames)
        if (name.value == static_cast<int>(type)) return std::string(name.name);
    return std::to_string(static_cast<int>(type));
}

// `name` has to equal the field's name in TableFields, as ChartColumns matches on it; `caption` is
// not matched against anything.
struct Column {
    std::string_view name;
    std::string_view caption;
    std::string (*write)(const M& row);
};

// clang-format off
constexpr Column kColumns[] = {
    {"Line", "Lateral (256 centre)", [](const M& r) { return Number(r.Line); }},
    {"StartTime", "Start (ms)", [](const M& r) { return Number(r.StartTime); }},
    {"EndTime", "End (ms)", [](const M& r) { return Number(r.EndTime); }},
    {"Duration", "Length (ms)", [](const M& r) { return Number(r.Duration); }},
    {"Item", "Item", [](const M& r) { return r.Item; }},
    {"Condition", "Condition", [](const M& r) { return r.Condition; }},
    {"Action", "Action", [](const M& r) { return r.Action; }},
    {"SoundEffects", "Sound effect", [](const M& r) { return Number(r.SoundEffects); }},
    {"Volume", "Volume", [](const M& r) { return Number(r.Volume); }},
    {"IsHit", "Kind (IsHit)", [](const M& r) { return Number(r.IsHit); }},
    {"Gunbolt", "Gunbolt", [](const M& r) { return r.Gunbolt; }},
    {"eType", "Node type", [](const M& r) { return Name(r.eType); }},
    {"bossTargetNum", "Boss target", [](const M& r) { return Number(r.bossTargetNum); }},
    {"discolor", "Discolour", [](const M& r) { return Number(r.discolor); }},
    {"Event", "Event", [](const M& r) { return Number(r.Event); }},
    {"Skin", "Skin", [](const M& r) { return Number(r.Skin); }},
};
// clang-format on

std::vector<const Column*> ChartColumns() {
    // Columns follow the order of TableFields, not of kColumns. A field without an entry throws,
    // while an entry without a field is silently left out. The pointers stay valid because
    // kColumns is never destroyed before the program ends.
    std::vector<const Column*> columns;
    for (const TableField<M>& field : M::TableFields()) {
        const auto found = std::find_if(std::begin(kColumns), std::end(kColumns),
                                        [&](const Column& c) { return c.name == field.name; });
        if (found == std::end(kColumns))
            throw std::logic_error("chart column " + std::string(field.name) + " has no writer");
        columns.push_back(found);
    }
    return columns;
}

void AppendLine(std::string& text, const std::vector<std::string>& cells) {
    // An empty cell still gets its tab, so the cells after it stay in their columns.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) text += '\t';
        text += cells[i];
    }
    text += '\n';
}

}  // namespace

std::string ChartWriter::Write(const std::vector<MusicNoteData>& rows) {
    const std::vector<const Column*> columns = ChartColumns();
    std::string text;
    std::vector<std::string> cells;
    for (const Column* column : columns)
        cells.emplace_back(column->caption);
    AppendLine(text, cells);
    cells.clear();
    for (const Column* column : columns)
        cells.emplace_back(column->name);
    AppendLine(text, cells);
    // With no rows the text is just the two header lines.
    for (const MusicNoteData& row : rows) {
        cells.clear();
        for (const Column* column : columns)
            cells.push_back(column->write(row));
        AppendLine(text, cells);
    }
    return text;
}

}  // namespace cadence::chartgen
