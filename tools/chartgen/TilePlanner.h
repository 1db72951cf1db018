#pragma once

#include <cstdint>
#include <vector>

#include "tools/chartgen/ChartPlan.h"
#include "tools/chartgen/ChartRandom.h"
#include "tools/chartgen/DifficultyProfile.h"
#include "tools/chartgen/SongEvents.h"

namespace cadence::chartgen {

// Chooses when the ball takes off: tiles on the song's drum hits, melody and beats (off the
// beat from Normal up), sparse in calm sections and dense in drops, long notes on held notes
// (always in calm passages), side tiles on chord changes, sliding tiles, and a colour-change
// tile before every new section. Tiles start at `first` and end on `last` (samples).
class TilePlanner {
public:
    struct Span {
        std::int64_t first = 0;
        std::int64_t last = 0;
        std::int64_t gap = 0;  // the shortest jump allowed
    };

    static std::vector<ChartPlan::Tile> Plan(const SongEvents& song,
                                             const DifficultyProfile& profile, const Span& span,
                                             ChartRandom& random);
};

}  // namespace cadence::chartgen
