#pragma once

#include "tools/synth/music/Song.h"
#include "tools/synth/music/Timeline.h"

namespace cadence::synth {

// Lays a parsed song out in time: sections one after another from sample 0, each part's blocks
// repeated to fill its section, riffs resolved against the chord sounding at each step, small
// seeded velocity variations so repeats do not sound stamped.
class Arranger {
public:
    static Timeline Arrange(const Song& song);
};

}  // namespace cadence::synth
