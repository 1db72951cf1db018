#include "tools/chartgen/TilePlanner.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

namespace cadence::chartgen {
namespace {

using Kind = SongEvents::Kind;
using Role = SongEvents::Role;
using Tile = ChartPlan::Tile;

struct Candidate {
    int weight = 0;
    float velocity = 0;
    bool onBeat = false;
    bool drum = false;
};

struct LongNote {
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::int64_t rollEnd = 0;  // no tile before this: the ball is in the air or rolling
    float velocity = 0;
};

bool IsDrum(Kind kind) {
    return kind == Kind::Kick || kind == Kind::Snare || kind == Kind::Clap;
}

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
        : song_(song), profile_(profile), span_(span), random_(random) {}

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
    void CollectCandidates() {
        for (const SongEvents::Beat& beat : song_.beats) {
            Candidate& c = candidates_[beat.sample];
            c.onBeat = true;
            c.weight = beat.beat == 0 ? 10 : beat.beat * 2 == song_.beatsPerBar ? 6 : 4;
        }
        for (const SongEvents::Event& event : song_.events) {
            const bool melody =
                event.kind == Kind::Note && (event.role == Role::Lead || event.role == Role::Bass);
            const bool arp = event.kind == Kind::Note && event.role == Role::Arp;
            const auto found = candidates_.find(event.sample);
            if (found != candidates_.end() && found->second.onBeat) {
                Candidate& c = found->second;
                c.velocity = std::max(c.velocity, event.velocity);
                if (IsDrum(event.kind) && !c.drum) {
                    c.drum = true;
                    c.weight += 6;
                }
                continue;
            }
            const int weight = IsDrum(event.kind) && profile_.offBeatDrums ? 4
                               : melody && profile_.offBeatMelody          ? 2
                               : arp && profile_.offBeatArp                ? 1
                                                                           : 0;
            if (weight == 0) continue;
            Candidate& c = candidates_[event.sample];
            c.weight = std::max(c.weight, weight);
            c.velocity = std::max(c.velocity, event.velocity);
        }
        if (!profile_.weakBeatsNeedDrum) return;
        for (const SongEvents::Beat& beat : song_.beats)
            if (beat.beat % 2 == 1 && !candidates_[beat.sample].drum)
                candidates_.erase(beat.sample);
    }

    void ChooseLongNotes() {
        const std::int64_t beat = song_.BeatSamples();
        // Long enough to feel the ball float.
        const std::int64_t shortest = std::max(2 * beat, song_.Samples(0.8));
        const std::int64_t longest = song_.Samples(4.0);
        // The best held note of every four-bar phrase.
        std::map<int, const SongEvents::Event*> best;
        for (const SongEvents::Event& event : song_.events) {
            if (event.kind != Kind::Note || !event.held) continue;
            if (event.durationSamples < shortest || event.durationSamples > longest) continue;
            const SongEvents::Event*& chosen = best[song_.BarAt(event.sample) / 4];
            if (chosen == nullptr || HoldRank(event.role) < HoldRank(chosen->role) ||
                (HoldRank(event.role) == HoldRank(chosen->role) &&
                 event.durationSamples > chosen->durationSamples))
                chosen = &event;
        }
        const std::int64_t roll = std::max(beat, span_.gap);
        std::int64_t free = span_.first;
        for (const auto& [phrase, note] : best) {
            if (!random_.Chance(profile_.longNoteChance)) continue;
            const LongNote hold{note->sample, note->sample + note->durationSamples,
                                note->sample + note->durationSamples + roll, note->velocity};
            if (hold.start < free || hold.rollEnd > span_.last) continue;
            longNotes_.push_back(hold);
            free = hold.rollEnd + span_.gap;
        }
    }

    bool Blocked(std::int64_t sample) const {
        return std::any_of(longNotes_.begin(), longNotes_.end(), [sample](const LongNote& hold) {
            return sample > hold.start && sample < hold.rollEnd;
        });
    }

    bool FarFromChosen(std::int64_t sample) const {
        const auto after = chosen_.lower_bound(sample);
        if (after != chosen_.end() && *after - sample < span_.gap) return false;
        return after == chosen_.begin() || sample - *std::prev(after) >= span_.gap;
    }

    // Strong candidates first, each kept if it leaves a full jump to its neighbours.
    void FillTiles() {
        for (const LongNote& hold : longNotes_)
            chosen_.insert(hold.start);
        std::vector<std::pair<std::int64_t, Candidate>> order(candidates_.begin(),
                                                              candidates_.end());
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return a.second.weight > b.second.weight;
        });
        for (const auto& [sample, candidate] : order) {
            if (sample < span_.first || sample > span_.last || Blocked(sample)) continue;
            if (FarFromChosen(sample)) chosen_.insert(sample);
        }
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
