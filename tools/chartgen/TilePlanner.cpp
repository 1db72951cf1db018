#include "tools/chartgen/TilePlanner.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>

#include "tools/chartgen/RhythmPath.h"
#include "tools/chartgen/SongEnergy.h"

namespace cadence::chartgen {
namespace {

using Kind = SongEvents::Kind;
using Role = SongEvents::Role;
using Tile = ChartPlan::Tile;

struct Candidate {
    double weight = 0;
    float velocity = 0;
    std::uint64_t kinds = 0;  // what sounds here, one bit per kind and role of event
};

struct LongNote {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t rollEnd = 0;  // no tile before this: the ball is in the air or rolling
    float velocity = 0;
};

// Below this energy a passage is calm: it floats on long notes where it has them.
constexpr double kCalm = 0.3;
// How long a drum hit drowns what follows it.
constexpr double kDrumRingSeconds = 0.1;

// Lead notes make the best long notes: the held melody is what the player hears.
int HoldRank(Role role) {
    switch (role) {
        case Role::Lead:
            return 0;
        case Role::Chords:
            return 1;
        case Role::Bass:
            return 2;
        default:
            return 3;
    }
}

class Planner {
public:
    Planner(const SongEvents& song, const DifficultyProfile& profile, const TilePlanner::Span& span,
            ChartRandom& random)
        : song_(song), profile_(profile), span_(span), random_(random), energy_(song) {}

    std::vector<Tile> Run() {
        CollectCandidates();
        ChooseLongNotes();
        FillTiles();
        std::vector<Tile> tiles = MakeTiles();
        MarkColourTiles(tiles);
        AddSideTiles(tiles);
        MakeSlidingTiles(tiles);
        return tiles;
    }

private:
    // Where on the beat grid a sample falls: the downbeat, the middle of the bar, another
    // beat, an eighth between beats, or finer.
    enum class Metre { Downbeat, HalfBar, Beat, Eighth, Finer };

    Metre MetreOf(std::int64_t sample) const {
        const std::int64_t beat = song_.BeatSamples();
        const auto after = std::upper_bound(
            song_.beats.begin(), song_.beats.end(), sample,
            [](std::int64_t value, const SongEvents::Beat& b) { return value < b.sample; });
        if (after == song_.beats.begin()) return Metre::Finer;
        const SongEvents::Beat& before = *std::prev(after);
        const std::int64_t slack = beat / 24;  // swing and rounding
        const SongEvents::Beat* on = sample - before.sample <= slack ? &before
                                     : after != song_.beats.end() && after->sample - sample <= slack
                                         ? &*after
                                         : nullptr;
        if (on != nullptr)
            return on->beat == 0                       ? Metre::Downbeat
                   : on->beat * 2 == song_.beatsPerBar ? Metre::HalfBar
                                                       : Metre::Beat;
        const std::int64_t offset = sample - before.sample;
        return std::abs(offset - beat / 2) <= beat / 6 ? Metre::Eighth : Metre::Finer;
    }

    static double MetreWeight(Metre metre) {
        switch (metre) {
            case Metre::Downbeat:
                return 4;
            case Metre::HalfBar:
                return 2;
            case Metre::Beat:
                return 1;
            case Metre::Eighth:
                return 0;
            default:
                return -1;
        }
    }

    // How much a sound makes the player want to land on it.
    static double SoundWeight(const SongEvents::Event& event) {
        switch (event.kind) {
            case Kind::Kick:
                return 3 + 4 * event.velocity;
            case Kind::Snare:
            case Kind::Clap:
                return 2.5 + 3.5 * event.velocity;
            case Kind::Perc:
                return 1 + event.velocity;
            case Kind::Hat:
                return 0.5;
            case Kind::Chord:
                return 1.5;
            case Kind::Note:
                break;
            default:
                return 0;
        }
        switch (event.role) {
            case Role::Lead:
                return 1.5 + 2.5 * event.velocity;
            case Role::Bass:
                return 1 + event.velocity;
            case Role::Arp:
                return 0.5 + event.velocity;
            default:
                return 0.5;
        }
    }

    // The sounds that may carry a tile off the beat on this difficulty.
    std::uint64_t Accents() const {
        return (profile_.offBeatDrums ? DrumBits() | Bit(Kind::Perc, Role::None) : 0) |
               (profile_.offBeatMelody ? Bit(Kind::Note, Role::Lead) : 0);
    }

    // Every sound of the song is a candidate, weighted by where it falls in the bar, its
    // strongest sound and a little for each other kind of sound with it. Off the beat, an
    // accent (a drum, the melody) on an eighth that is not part of a steady run of eighths
    // (the beats on both sides playing it too) is a syncopation: it earns the difficulty's
    // syncopation bonus, more in the last bar of a phrase, where the chart breaks
    // the pulse as a fill would. Other sounds off the beat only add to a syncopation: a chart
    // on every eighth of a run would be a metronome again, twice as fast.
    void CollectCandidates() {
        struct Sounds {
            Metre metre = Metre::Finer;
            std::uint64_t kinds = 0;
            double strongest = 0;
            double others = 0;
            float velocity = 0;
        };
        std::map<std::int64_t, Sounds> moments;
        for (const SongEvents::Event& event : song_.events) {
            const Metre metre = MetreOf(event.sample);
            // Eighths at the finest: a sixteenth is too short a landing to hear.
            if (metre == Metre::Finer) continue;
            const double weight = SoundWeight(event);
            if (weight <= 0) continue;
            Sounds& sounds = moments[event.sample];
            sounds.metre = metre;
            sounds.velocity = std::max(sounds.velocity, event.velocity);
            const std::uint64_t bit = Bit(event.kind, event.role);
            if (sounds.kinds & bit) continue;
            sounds.kinds |= bit;
            sounds.others += std::min(weight, sounds.strongest);
            sounds.strongest = std::max(weight, sounds.strongest);
        }
        // What sounds on both the beat before a moment and the beat after it.
        auto run = [&](std::int64_t sample) -> std::uint64_t {
            const auto after = std::upper_bound(
                song_.beats.begin(), song_.beats.end(), sample,
                [](std::int64_t value, const SongEvents::Beat& b) { return value < b.sample; });
            if (after == song_.beats.begin() || after == song_.beats.end()) return 0;
            const auto before = moments.find(std::prev(after)->sample);
            const auto next = moments.find(after->sample);
            if (before == moments.end() || next == moments.end()) return 0;
            return before->second.kinds & next->second.kinds;
        };
        // A drum rings on for a moment: a sound right after a drum hit hardly stands out of its
        // tail, so a landing there is felt late or not at all.
        std::set<std::int64_t> drumHits;
        for (const SongEvents::Event& event : song_.events)
            if (Bit(event.kind, event.role) & DrumBits()) drumHits.insert(event.sample);
        const std::int64_t ring = song_.Samples(kDrumRingSeconds);
        auto masked = [&](std::int64_t sample) {
            const auto hit = drumHits.lower_bound(sample);
            return hit != drumHits.begin() && sample - *std::prev(hit) < ring;
        };
        for (const auto& [sample, sounds] : moments) {
            if (masked(sample)) continue;
            double bonus = 0;
            if (sounds.metre == Metre::Eighth) {
                if (!(sounds.kinds & Accents() & ~run(sample))) continue;
                const bool fill = song_.BarAt(sample) % profile_.fillBars == profile_.fillBars - 1;
                bonus = profile_.syncopationBonus + (fill ? profile_.fillBonus : 0);
            }
            Candidate& c = candidates_[sample];
            c.kinds = sounds.kinds;
            c.velocity = sounds.velocity;
            c.weight =
                (MetreWeight(sounds.metre) + sounds.strongest + 0.25 * sounds.others + bonus) *
                Attack(sounds.kinds);
        }
        if (!profile_.weakBeatsNeedDrum) return;
        const std::uint64_t drums = DrumBits();
        for (const SongEvents::Beat& beat : song_.beats) {
            const auto found = candidates_.find(beat.sample);
            if (beat.beat % 2 == 1 && found != candidates_.end() && !(found->second.kinds & drums))
                candidates_.erase(found);
        }
    }

    static std::uint64_t Bit(Kind kind, Role role) {
        return std::uint64_t{1} << (static_cast<int>(kind) * 5 + static_cast<int>(role));
    }

    // A landing should be heard: snares, claps, hats and percussion cut through the mix, a
    // kick alone less, and the soft attack of a pad or a breathy melody hardly at all.
    static double Attack(std::uint64_t kinds) {
        const std::uint64_t bright = Bit(Kind::Snare, Role::None) | Bit(Kind::Clap, Role::None) |
                                     Bit(Kind::Hat, Role::None) | Bit(Kind::Perc, Role::None);
        if (kinds & bright) return 1.0;
        return kinds & Bit(Kind::Kick, Role::None) ? 0.6 : 0.3;
    }

    static std::uint64_t DrumBits() {
        return Bit(Kind::Kick, Role::None) | Bit(Kind::Snare, Role::None) |
               Bit(Kind::Clap, Role::None);
    }

    void ChooseLongNotes() {
        const std::int64_t beat = song_.BeatSamples();
        // Long enough to feel the ball float.
        const std::int64_t shortest = std::max(2 * beat, song_.Samples(0.8));
        const std::int64_t longest = song_.Samples(4.0);
        // The best held note of every four-bar phrase, of every two bars in calm passages.
        std::map<int, const SongEvents::Event*> best;
        for (const SongEvents::Event& event : song_.events) {
            if (event.kind != Kind::Note || !event.held) continue;
            if (event.durationSamples < shortest || event.durationSamples > longest) continue;
            const int bar = song_.BarAt(event.sample);
            const int phrase = energy_.At(event.sample) < kCalm ? 2 : 4;
            const SongEvents::Event*& chosen = best[bar - bar % phrase];
            if (chosen == nullptr || HoldRank(event.role) < HoldRank(chosen->role) ||
                (HoldRank(event.role) == HoldRank(chosen->role) &&
                 event.durationSamples > chosen->durationSamples))
                chosen = &event;
        }
        const std::int64_t roll = std::max(beat, span_.gap);
        std::int64_t free = span_.first;
        for (const auto& [phrase, note] : best) {
            // A calm passage floats on its held notes.
            const bool calm = energy_.At(note->sample) < kCalm;
            if (!random_.Chance(calm ? 1.0 : profile_.longNoteChance)) continue;
            const LongNote hold{note->sample, note->sample + note->durationSamples,
                                note->sample + note->durationSamples + roll, note->velocity};
            // Room for a jump after the roll, before the chart's last tile.
            if (hold.start < free || hold.rollEnd + span_.gap > span_.last) continue;
            longNotes_.push_back(hold);
            free = hold.rollEnd + span_.gap;
        }
    }

    void FillTiles() {
        std::vector<RhythmPath::Onset> onsets;
        for (const auto& [sample, candidate] : candidates_) {
            const double energy = energy_.At(sample);
            // Calm passages may hop over a whole bar of soft sounds.
            const double longest = profile_.longestJumpBeats * (energy < kCalm ? 2 : 1);
            onsets.push_back({sample, candidate.weight,
                              profile_.tilePrice + profile_.calmTilePrice * (1 - energy),
                              profile_.airCost * energy, longest});
        }
        std::vector<RhythmPath::Stop> stops;
        for (const LongNote& hold : longNotes_)
            stops.push_back({hold.start, hold.rollEnd});
        RhythmPath::Rules rules;
        rules.first = span_.first;
        rules.end = span_.last;
        rules.gap = span_.gap;
        rules.beat = song_.BeatSamples();
        rules.varietyBonus = profile_.varietyBonus;
        for (const std::int64_t sample : RhythmPath::Choose(onsets, stops, rules))
            chosen_.insert(sample);
    }

    std::vector<Tile> MakeTiles() const {
        std::vector<Tile> tiles;
        for (const std::int64_t sample : chosen_) {
            Tile tile;
            tile.sample = sample;
            const auto hold =
                std::find_if(longNotes_.begin(), longNotes_.end(),
                             [sample](const LongNote& h) { return h.start == sample; });
            if (hold != longNotes_.end()) {
                tile.endSample = hold->end;
                tile.velocity = hold->velocity;
            } else if (const auto found = candidates_.find(sample); found != candidates_.end()) {
                tile.velocity = found->second.velocity;
            }
            tile.landed = !tiles.empty() && tiles.back().endSample == 0;
            tiles.push_back(tile);
        }
        return tiles;
    }

    // Landing after a colour tile changes the scene colours: the last tile before each new
    // section carries the change onto the section's first landing.
    void MarkColourTiles(std::vector<Tile>& tiles) const {
        for (const SongEvents::Section& section : song_.sections) {
            const auto after =
                std::lower_bound(tiles.begin(), tiles.end(), section.sample,
                                 [](const Tile& tile, std::int64_t s) { return tile.sample < s; });
            if (after == tiles.begin() || after == tiles.end()) continue;
            std::prev(after)->code = ChartPlan::kColourTile;
        }
    }

    void AddSideTiles(std::vector<Tile>& tiles) {
        std::map<std::int64_t, int> chords;
        for (const SongEvents::Event& event : song_.events)
            if (event.kind == Kind::Chord) chords[event.sample] = event.chordSize;
        std::set<std::int64_t> sectionStarts;
        for (const SongEvents::Section& section : song_.sections)
            sectionStarts.insert(section.sample);
        for (Tile& tile : tiles) {
            const auto chord = chords.find(tile.sample);
            if (!tile.landed || tile.endSample != 0 || chord == chords.end()) continue;
            // A new section opens on a full chord three tiles across.
            if (sectionStarts.contains(tile.sample) && chord->second >= 3)
                tile.sides = 2;
            else if (random_.Chance(profile_.pairChance))
                tile.sides = 1;
        }
    }

    void MakeSlidingTiles(std::vector<Tile>& tiles) {
        // A sliding tile needs a moment in view before the ball lands on it.
        const std::int64_t seen = song_.Samples(0.3);
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            Tile& tile = tiles[i];
            if (!tile.landed || tile.endSample != 0 || tile.sides != 0 ||
                tile.code != ChartPlan::kTile || tile.sample - tiles[i - 1].sample < seen)
                continue;
            if (random_.Chance(profile_.slideChance)) tile.code = ChartPlan::kSlidingTile;
        }
    }

    const SongEvents& song_;
    const DifficultyProfile& profile_;
    const TilePlanner::Span& span_;
    ChartRandom& random_;
    const SongEnergy energy_;
    std::map<std::int64_t, Candidate> candidates_;
    std::vector<LongNote> longNotes_;
    std::set<std::int64_t> chosen_;
};

}  // namespace

std::vector<ChartPlan::Tile> TilePlanner::Plan(const SongEvents& song,
                                               const DifficultyProfile& profile, const Span& span,
                                               ChartRandom& random) {
    return Planner(song, profile, span, random).Run();
}

}  // namespace cadence::chartgen
