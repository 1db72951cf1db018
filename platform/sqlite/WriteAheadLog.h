#pragma once

#include <cstddef>
#include <string_view>

namespace cadence {

// What SQLite can take from a write-ahead log file, told from its bytes alone: SQLite applies
// frames in order while their checksums hold and keeps whole transactions only, silently
// dropping the rest. Frames of earlier log generations (other salts) are normal leftovers.
struct WriteAheadLog {
    std::size_t appliedCommits = 0;  // transactions SQLite will apply
    std::size_t lostCommits = 0;     // committed transactions of this generation it cannot
    bool headerDamaged = false;      // the log's own header fails its checksum

    bool fullyApplicable() const { return lostCommits == 0 && !headerDamaged; }

    static WriteAheadLog Inspect(std::string_view bytes);
};

}  // namespace cadence
