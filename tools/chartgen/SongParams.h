#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/SongData.h"

namespace cadence::chartgen {

// What the song table says about a chart: its difficulty and the road speed it is played at.
struct SongParams {
    int difficulty = 0;  // 0..3
    int speed = 10;      // world units per second

    // The row whose `Note` (chart name) is `name`; none when the table has no such row.
    static std::optional<SongParams> Find(const std::vector<SongData>& songs,
                                          std::string_view name);
    // Lateral speed of sliding tiles and items on this road (the game's default multiplier).
    double SlideSpeed() const { return speed / 10.0; }
};

}  // namespace cadence::chartgen
