#pragma once

#include <cstdint>
#include <vector>

namespace cadence::chartgen {

// Picks when the ball takes off: the best-scoring path through a song's weighted onsets.
// Every tile earns its onset's weight less the price of a tile there (high in calm passages,
// low in drops); every jump pays for each beat it spends in the air beyond one, and earns a
// bonus when it breaks the one-beat pulse by leaving a beat out (a skip to an off-beat
// accent, a two-beat hop); runs of short jumps earn none. Jumps keep to the shortest allowed; long
// notes are fixed stops the path must take, and it ends on the chart's last note.
class RhythmPath {
public:
    struct Onset {
        std::int64_t sample = 0;
        double weight = 0;
        double price = 0;
        double airCost = 0;  // per beat beyond one of a jump landing here
        double longestBeats =
            2;  // longer jumps landing here only where no onset allows a shorter one
    };
    // A long note: take-off at `sample`, the next tile no earlier than `resume`.
    struct Stop {
        std::int64_t sample = 0;
        std::int64_t resume = 0;
    };
    struct Rules {
        std::int64_t first = 0;       // no tile before
        std::int64_t end = 0;         // the last tile
        std::int64_t gap = 0;         // shortest jump
        std::int64_t beat = 0;        // samples per beat
        double varietyBonus = 0;      // per jump more than 15 % longer than one beat
        double stopLongestBeats = 8;  // the longest jump or roll into a stop or the end
    };

    // `onsets` need not be sorted; the result is sorted and holds every stop and `end`.
    static std::vector<std::int64_t> Choose(std::vector<Onset> onsets,
                                            const std::vector<Stop>& stops, const Rules& rules);
};

}  // namespace cadence::chartgen
