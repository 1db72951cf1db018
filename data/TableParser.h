#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableCell.h"
#include "data/TableError.h"
#include "data/TableField.h"
#include "data/TableGrid.h"
#include "data/TableLines.h"

namespace cadence {

// Reads table text: a caption line (never read), a line of TAB-separated field names, then
// one record per line with its cells in the columns of those names. Every refusal is logged
// to the error log and reported as std::nullopt, with the details in `error` when given; a
// table with one bad cell yields nothing, never part of its records.
//
// A record type T is default-constructible (its defaults are what empty cells leave) and
// lists its readable fields once: static std::span<const TableField<T>> TableFields().
class TableParser {
public:
    // Column index (counting non-empty names) -> field, nullptr for names that match none.
    template <typename T>
    using FieldMap = std::vector<const TableField<T>*>;

    // The records of the named table asset, in line order.
    template <typename T>
    static std::optional<std::vector<T>> Parse(std::string_view name, TableError* error = nullptr) {
        TraceTextAsset(name);
        const std::optional<NamedText> table = ReadNamed(name, error);
        if (!table) return std::nullopt;
        return ParseLines<T>(TableLines(table->text), table->hashedName, error);
    }

    // The records of table text already in memory (note charts).
    template <typename T>
    static std::optional<std::vector<T>> ParseValue(std::string_view text,
                                                    TableError* error = nullptr) {
        if (!HasText(text, error)) return std::nullopt;
        return ParseLines<T>(TableLines(text), text, error);
    }

    // The named table asset as a raw grid: row r holds the (r + 2)-th non-empty line split by
    // ParseLine, with every `""` made `"`. The grid has one column more than there are names
    // (a line may fill it, a wider line fails the table) and one row more than it fills.
    static std::optional<TableGrid> ParseTable(std::string_view name, TableError* error = nullptr);
    // The same for table text already in memory.
    static std::optional<TableGrid> ParseTableValue(std::string_view text,
                                                    TableError* error = nullptr);

    // The line's cells split on TAB, empty cells removed. Views into `line`.
    static std::vector<std::string_view> ParseLine(std::string_view line);

    // The field map of a variable-name line: names are matched exactly, case-sensitive.
    template <typename T>
    static FieldMap<T> GetPropertyInfos(std::string_view nameLine) {
        const auto fields = T::TableFields();
        FieldMap<T> map;
        for (const std::string_view name : ParseLine(nameLine)) {
            const auto found =
                std::find_if(fields.begin(), fields.end(),
                             [name](const auto& field) { return field.name == name; });
            map.push_back(found == fields.end() ? nullptr : &*found);
        }
        // Cells past the last known column are never looked at.
        while (!map.empty() && map.back() == nullptr)
            map.pop_back();
        return map;
    }

    // The record of non-empty line `index` (0-based). Cell k, empty cells included, fills
    // the field of column k; an empty or missing cell leaves the field's default.
    template <typename T>
    static std::optional<T> ParseObject(const TableLines& lines, std::size_t index,
                                        const FieldMap<T>& map, TableError* error = nullptr) {
        T record{};
        const std::string_view line = lines[index];
        const char* const end = line.data() + line.size();
        const char* cell = line.data();
        for (std::size_t column = 0; column < map.size(); ++column) {
            // Cells are short: a plain scan beats a library search here.
            const char* cellEnd = cell;
            while (cellEnd != end && *cellEnd != '\t')
                ++cellEnd;
            const TableField<T>* field = map[column];
            if (field != nullptr && cellEnd != cell) {
                const std::string_view text(cell, static_cast<std::size_t>(cellEnd - cell));
                const TableCell::Fault fault = ParsePropertyValue(record, *field, text);
                if (fault != TableCell::Fault::None) {
                    ReportBadCell(lines, index, column, field->name, field->typeName, text, fault,
                                  error);
                    return std::nullopt;
                }
            }
            if (cellEnd == end) break;
            cell = cellEnd + 1;
        }
        return record;
    }

    template <typename T>
    static TableCell::Fault ParsePropertyValue(T& record, const TableField<T>& field,
                                               std::string_view cell) {
        return field.read(record, cell);
    }

    // Reads the asset "Tables/<hashedName>" from the resource store and decrypts it with the
    // table key; std::nullopt when there is no such asset or it does not decrypt.
    static std::optional<std::string> ReadTableAsset(std::string_view hashedName);
    // Reads the asset at `path` and decrypts it with the table key (tables and note charts are
    // sealed alike); std::nullopt, after an error for a bad seal, when that fails.
    static std::optional<std::string> ReadSealedAsset(const std::string& path);

private:
    struct NamedText {
        std::string hashedName;
        std::string text;
    };

    // `label` is what the messages show: the text itself, or a named table's hashed name.
    template <typename T>
    static std::optional<std::vector<T>> ParseLines(const TableLines& lines, std::string_view label,
                                                    TableError* error) {
        if (!HasRecordLines(lines, label, error)) return std::nullopt;
        const FieldMap<T> map = GetPropertyInfos<T>(lines[1]);
        if (!HasKnownColumn(!map.empty(), label, error)) return std::nullopt;
        std::vector<T> records;
        records.reserve(lines.size() - 2);
        for (std::size_t index = 2; index < lines.size(); ++index) {
            std::optional<T> record = ParseObject(lines, index, map, error);
            if (!record) {
                ReportFailedTable(label);
                return std::nullopt;
            }
            records.push_back(std::move(*record));
        }
        return records;
    }

    static std::optional<TableGrid> GridOf(const TableLines& lines, std::string_view label,
                                           TableError* error);

    // The debug-level trace of a named table being read.
    static void TraceTextAsset(std::string_view name);
    static std::optional<NamedText> ReadNamed(std::string_view name, TableError* error);
    static bool HasText(std::string_view text, TableError* error);
    static bool HasRecordLines(const TableLines& lines, std::string_view label, TableError* error);
    // A line of names that matches no field (another table, binary garbage) is refused rather
    // than read as records of defaults.
    static bool HasKnownColumn(bool known, std::string_view label, TableError* error);
    static void ReportBadCell(const TableLines& lines, std::size_t index, std::size_t column,
                              std::string_view fieldName, std::string_view typeName,
                              std::string_view cell, TableCell::Fault fault, TableError* error);
    static void ReportFailedTable(std::string_view label);
};

}  // namespace cadence
