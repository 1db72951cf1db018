#pragma once

#include <cstdint>
#include <vector>

#include "tools/chartgen/SongEvents.h"

namespace cadence::chartgen {

// How hard each section of a song plays, told by its note events: drums weigh most, bass and
// melody less, pads least, each by its velocity. Levels run from 0 (the song's quietest
// section) to 1 (its loudest), so a chart can thin its breakdowns and fill its drops.
class SongEnergy {
public:
    explicit SongEnergy(const SongEvents& song);

    // The level of the section holding `sample`; 1 outside every section.
    double At(std::int64_t sample) const;
    // Per section, in the song's section order.
    const std::vector<double>& Levels() const { return levels_; }

    // Where a chart ends: on the downbeat that opens a fading outro (the last strong one the
    // player hears at full volume), else on the last downbeat at least `tail` before the end.
    static std::int64_t ChartEnd(const SongEvents& song, std::int64_t tail);

private:
    const SongEvents& song_;
    std::vector<double> levels_;
};

}  // namespace cadence::chartgen
