/*
 * Reads a table by name or from given text and lays its cells out as a grid of strings. By name,
 * the path runs from ReadNamed through ReadTableAsset to ReadSealedAsset, which decrypts the
 * bytes; both entry points then meet in GridOf, which splits the lines into cells. Failures are
 * logged, returned as an empty optional and, if the caller passed a TableError, described there.
 * The reporting helpers at the end turn zero-based positions into the one-based ones people see.
 */
#include "data/TableParser.h"

#include "content/Encryption.h"
#include "data/Const.h"
#include "data/GameUtility.h"
#include "platform/GameDebug.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace cadence {
namespace {

constexpr std::string_view kEmptyText = "数据为空";
constexpr std::string_view kTooFewLines =
    "表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：";
constexpr std::string_view kTableFailed = "表格文件行数错误：";
constexpr std::string_view kAssetMissing = "无法加载表格文件：";
constexpr std::string_view kNoKnownColumn = "no column name of the table names a field: ";

std::string Join(std::string_view head, std::string_view tail) {
    std::string text;
    text.reserve(head.size() + tail.size());
    text.append(head).append(tail);
    return text;
}

// The label goes to the log but not into error->message, because it can be the whole table text.
// The error is reset first, so details of an earlier failure cannot linger; callers add their own
// details afterwards.
void Refuse(std::string_view message, std::string_view label, TableError* error) {
    Log::Error(Join(message, label));
    if (error == nullptr) return;
    *error = TableError{};
    error->message = message;
}

}  // namespace

std::optional<TableGrid> TableParser::ParseTable(std::string_view name, TableError* error) {
    const std::optional<NamedText> table = ReadNamed(name, error);
    if (!table) return std::nullopt;
    // The lines are views into table->text, which lives until the return; the grid holds its own
    // copies.
    return GridOf(TableLines(table->text), table->hashedName, error);
}

std::optional<TableGrid> TableParser::ParseTableValue(std::string_view text, TableError* error) {
    if (!HasText(text, error)) return std::nullopt;
    // A text without a name serves as its own label, so a refusal logs all of it.
    return GridOf(TableLines(text), text, error);
}

// Empty cells are dropped, not kept as blanks: "a", two tabs and "b" give two cells, with "b" at
// index 1. The results are views into the line's text, which must outlive them.
std::vector<std::string_view> TableParser::ParseLine(std::string_view line) {
    std::vector<std::string_view> cells;
    for (;;) {
        const std::size_t tab = line.find('\t');
        if (const std::string_view cell = line.substr(0, tab); !cell.empty()) cells.push_back(cell);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    return cells;
}

std::optional<std::string> TableParser::ReadTableAsset(std::string_view hashedName) {
    return ReadSealedAsset(std::string(Const::ResTables) + "/" + std::string(hashedName));
}

// An absent asset returns nothing without a log entry here, while a failed decryption logs its
// reason. ReadNamed cannot tell the two apart and reports both as an asset that could not be
// loaded.
std::optional<std::string> TableParser::ReadSealedAsset(const std::string& path) {
    const std::optional<Bytes> sealed = Resources::Current().LoadBytes(path);
    if (!sealed) return std::nullopt;
    std::string reason;
    const std::optional<Bytes> plain =
        Encryption::Decrypt(*sealed, Const::EncryptionKey(), &reason);
    if (!plain) {
        Log::Error(path + ": " + reason);
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

std::optional<TableGrid> TableParser::GridOf(const TableLines& lines, std::string_view label,
                                             TableError* error) {
    // Must come first: it guarantees that lines[1] below exists.
    if (!HasRecordLines(lines, label, error)) return std::nullopt;
    // The line of names sets the width, plus one spare column: with three names a line may hold
    // four cells, and a fifth is refused.
    const std::size_t columns = ParseLine(lines[1]).size() + 1;
    // The first line is not stored, so the names land in row 0, the first values in row 1, and the
    // last row stays empty.
    TableGrid grid(columns, lines.size());
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string_view> cells = ParseLine(lines[index]);
        if (cells.size() > columns) {
            Refuse(kTableFailed, label, error);
            if (error != nullptr) {
                // Filled in after Refuse, which would otherwise wipe these fields.
                error->detail = "more cells than the line of names allows";
                error->line = lines.SourceLine(index);
                error->row = static_cast<int>(index + 1);
                error->column = static_cast<int>(columns + 1);
                error->cell = std::string(cells[columns]);
            }
            return std::nullopt;
        }
        for (std::size_t column = 0; column < cells.size(); ++column)
            TableCell::CollapseQuotes(cells[column], grid.At(column, index - 1));
    }
    return grid;
}

void TableParser::TraceTextAsset(std::string_view name) {
    GameDebug::Log("{0} Text Asset ", name);
}

std::optional<TableParser::NamedText> TableParser::ReadNamed(std::string_view name,
                                                             TableError* error) {
    NamedText table{.hashedName = GameUtility::GetBase64Name(name), .text = {}};
    std::optional<std::string> text = ReadTableAsset(table.hashedName);
    if (!text) {
        Refuse(kAssetMissing, table.hashedName, error);
        return std::nullopt;
    }
    table.text = std::move(*text);
    return table;
}

bool TableParser::HasText(std::string_view text, TableError* error) {
    if (!text.empty()) return true;
    Refuse(kEmptyText, {}, error);
    return false;
}

bool TableParser::HasRecordLines(const TableLines& lines, std::string_view label,
                                 TableError* error) {
    // Counts non-empty lines only: the two heading lines and at least one line of values.
    if (lines.size() >= 3) return true;
    Refuse(kTooFewLines, label, error);
    return false;
}

bool TableParser::HasKnownColumn(bool known, std::string_view label, TableError* error) {
    if (known) return true;
    Refuse(kNoKnownColumn, label, error);
    return false;
}

// Takes index and column counted from zero and reports them from one: index 2 and column 0 give
// "Row=3 Column=1". The row counts non-empty lines, whereas error->line is the position in the
// source text.
void TableParser::ReportBadCell(const TableLines& lines, std::size_t index, std::size_t column,
                                std::string_view fieldName, std::string_view typeName,
                                std::string_view cell, TableCell::Fault fault, TableError* error) {
    const std::string_view reason = TableCell::Describe(fault);
    std::string detail = "cannot read \"";
    detail.append(cell).append("\" as ").append(typeName).append(": ").append(reason);
    Log::Error(detail);

    const int row = static_cast<int>(index + 1);
    const int columnNumber = static_cast<int>(column + 1);
    std::string message = "ParseError: Row=" + std::to_string(row);
    message.append(" Column=").append(std::to_string(columnNumber));
    message.append(" Name=").append(fieldName);
    message.append(" Want=").append(typeName);
    message.append(" Get=").append(cell);
    Log::Error(message);

    // Comes after both log calls because the two strings are moved from here.
    if (error != nullptr) {
        *error = TableError{.message = std::move(message),
                            .detail = std::move(detail),
                            .line = lines.SourceLine(index),
                            .row = row,
                            .column = columnNumber,
                            .cell = std::string(cell)};
    }
}

// Only logs and takes no TableError, so the details of a bad cell reported before it are kept.
void TableParser::ReportFailedTable(std::string_view label) {
    Log::Error(Join(kTableFailed, label));
}

}  // namespace cadence
