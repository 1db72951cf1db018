/*
 * Splits `|`-separated cell text into integers or strings; both public methods share ForEachPart
 * and differ only in what they make of a part.
 */
#include "data/TableUtil.h"

#include "data/TableCell.h"

namespace cadence {
namespace {

template <typename Visit>
void ForEachPart(std::string_view text, Visit visit) {
    for (;;) {
        const std::size_t bar = text.find('|');
        visit(text.substr(0, bar));
        // Must return before the next line: npos + 1 wraps to 0, which would remove nothing and
        // loop forever.
        if (bar == std::string_view::npos) return;
        text.remove_prefix(bar + 1);
    }
}

}  // namespace

std::vector<int> TableUtil::IntArray(std::string_view text) {
    std::vector<int> values;
    ForEachPart(text, [&values](std::string_view part) {
        std::int32_t value = 0;
        // A failed read is overwritten with 0, so "3||x" gives {3, 0, 0} and later values keep
        // their positions.
        if (TableCell::ReadInteger(part, value) != TableCell::Fault::None) value = 0;
        values.push_back(value);
    });
    return values;
}

std::vector<std::string> TableUtil::StringArray(std::string_view text) {
    std::vector<std::string> parts;
    ForEachPart(text, [&parts](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

}  // namespace cadence
