#pragma once

#include <vector>

#include "gameplay/chart/MusicNoteData.h"
#include "tools/chartgen/ChartChecker.h"
#include "tools/chartgen/ItemCatalog.h"
#include "tools/chartgen/SongEvents.h"
#include "tools/chartgen/SongParams.h"

namespace cadence::chartgen {

// Turns a song's note events into chart rows (times in ms, sorted by time). The layout is
// drawn from a generator seeded with the song name, so the same events, difficulty and item
// table give the same chart. Rows keep to `limits` (lead-in, shortest jump); whether the
// result is playable is for ChartChecker to say.
class ChartGenerator {
public:
    static std::vector<MusicNoteData> Generate(const SongEvents& song, const SongParams& params,
                                               const ItemCatalog& catalog,
                                               const PlayLimits& limits);
};

}  // namespace cadence::chartgen
