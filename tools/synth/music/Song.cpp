/*
 * Adds up section lengths and looks tracks up by name; FindTrack's pointer may dangle once tracks
 * grows, and is null for unknown names.
 */
#include "tools/synth/music/Song.h"

namespace cadence::synth {

int Song::TotalBars() const {
    int bars = 0;
    for (const Section& section : sections)
        bars += section.bars;
    return bars;
}

const Song::Track* Song::FindTrack(const std::string& name) const {
    for (const Track& track : tracks)
        if (track.name == name) return &track;
    return nullptr;
}

}  // namespace cadence::synth
