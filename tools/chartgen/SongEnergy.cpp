/*
 * Rates the sections of a song against each other and finds the sample a chart ends on. The
 * constructor sums the weighted events of each section into a drive per bar and scales the results
 * to levels; At looks them up by section index. The song is held by reference, so it must outlive
 * the object and keep its sections unchanged.
 */
#include "tools/chartgen/SongEnergy.h"

#include <algorithm>

namespace cadence::chartgen {
namespace {

using Kind = SongEvents::Kind;
using Role = SongEvents::Role;

// What an event adds to the drive of its bar.
double Drive(const SongEvents::Event& event) {
    switch (event.kind) {
        case Kind::Kick:
            return 1.0 * event.velocity;
        case Kind::Snare:
        case Kind::Clap:
            return 0.8 * event.velocity;
        case Kind::Perc:
            return 0.4 * event.velocity;
        case Kind::Hat:
            return 0.3 * event.velocity;
        case Kind::Note:
            return (event.role == Role::Bass || event.role == Role::Lead ? 0.5
                    : event.role == Role::Arp                            ? 0.3
                                                                         : 0.2) *
                   event.velocity;
        default:
            return 0;
    }
}

}  // namespace

SongEnergy::SongEnergy(const SongEvents& song) : song_(song) {
    std::vector<double> perBar;
    for (const SongEvents::Section& section : song.sections) {
        double drive = 0;
        for (const SongEvents::Event& event : song.events)
            if (event.sample >= section.sample && event.sample < section.endSample)
                drive += Drive(event);
        // Dividing by the bars keeps a long section from seeming louder; a count of 0 is taken as
        // 1.
        perBar.push_back(drive / std::max(1, section.bars));
    }
    if (perBar.empty()) return;
    const auto [lo, hi] = std::minmax_element(perBar.begin(), perBar.end());
    const double range = *hi - *lo;
    // Drives of 2, 6 and 10 become 0, 0.5 and 1. Equal drives, or a single section, give 1.0
    // instead of dividing by zero.
    for (const double drive : perBar)
        levels_.push_back(range > 0 ? (drive - *lo) / range : 1.0);
}

double SongEnergy::At(std::int64_t sample) const {
    for (std::size_t i = 0; i < song_.sections.size(); ++i) {
        const SongEvents::Section& section = song_.sections[i];
        if (sample >= section.sample && sample < section.endSample) return levels_[i];
    }
    return 1.0;
}

// Needs at least one beat. The beats are in time order, so the last match in the loop is the
// latest downbeat; when none is early enough, the first beat is returned.
std::int64_t SongEnergy::ChartEnd(const SongEvents& song, std::int64_t tail) {
    const std::int64_t latest = std::min(song.lengthSamples, song.beats.back().sample) - tail;
    // Our songs fade out over their outro.
    if (!song.sections.empty() && song.sections.back().name == "outro" &&
        song.sections.back().sample <= latest)
        return song.sections.back().sample;
    std::int64_t end = song.beats.front().sample;
    for (const SongEvents::Beat& beat : song.beats)
        if (beat.beat == 0 && beat.sample <= latest) end = beat.sample;
    return end;
}

}  // namespace cadence::chartgen
