#pragma once

#include <cstdint>

#include "tools/chartgen/ChartPlan.h"
#include "tools/chartgen/ChartRandom.h"
#include "tools/chartgen/DifficultyProfile.h"
#include "tools/chartgen/ItemCatalog.h"
#include "tools/chartgen/SongEvents.h"

namespace cadence::chartgen {

// Chooses items and barriers around the planned tiles: gems on melody notes and hats (some
// sliding), accent gems on strong lead notes, coins on percussion and at phrase ends, a
// colour orb halfway through long sections, long gems on held lead notes, the twin-ball split
// on the first landing of the section where the song lifts most, and barriers on snares and
// claps that fall between tiles. Nothing comes before `first` (samples) or after the last
// tile.
class ItemPlanner {
public:
    static void Plan(const SongEvents& song, const DifficultyProfile& profile,
                     const ItemCatalog& catalog, std::int64_t first, ChartRandom& random,
                     ChartPlan& plan);
};

}  // namespace cadence::chartgen
