#include "data/TableLines.h"

#include <cstring>

namespace cadence {

TableLines::TableLines(std::string_view text) {
    if (text.empty()) return;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* newline = nullptr;  // the next LF at or after `start`, or `end`
    int sourceLine = 1;
    for (const char* start = begin;; ++sourceLine) {
        if (newline == nullptr || newline < start) {
            newline = static_cast<const char*>(std::memchr(start, '\n', end - start));
            if (newline == nullptr) newline = end;
        }
        const auto* cr = static_cast<const char*>(std::memchr(start, '\r', newline - start));
        const char* stop = cr != nullptr ? cr : newline;
        if (stop > start) lines_.push_back({std::string_view(start, stop - start), sourceLine});
        if (stop == end) break;
        // A CR LF pair ends one line, not two.
        start = stop + (*stop == '\r' && stop + 1 < end && stop[1] == '\n' ? 2 : 1);
    }
}

}  // namespace cadence
