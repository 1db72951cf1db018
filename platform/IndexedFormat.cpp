/*
 * Fills numbered placeholders in one pass from left to right; inserted arguments are not scanned
 * again, so braces inside them come out unchanged.
 */
#include "platform/IndexedFormat.h"

namespace cadence {

std::string FormatIndexedStrings(std::string_view pattern, const std::string* args,
                                 std::size_t count) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Tested before placeholders, so "{{0}}" gives "{0}": each pair collapses to one brace and
        // the 0 between them is copied as plain text.
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', i);
            std::size_t index = 0;
            bool numeric = close != std::string_view::npos && close > i + 1;
            for (std::size_t j = i + 1; numeric && j < close; ++j) {
                numeric = pattern[j] >= '0' && pattern[j] <= '9';
                index = index * 10 + static_cast<std::size_t>(pattern[j] - '0');
            }
            if (numeric && index < count) {
                out += args[index];
                // Leaves i on the closing brace; the loop's own increment then steps past it.
                i = close;
                continue;
            }
        }
        out.push_back(c);
    }
    return out;
}

}  // namespace cadence
