/*
 * Turns the song's events into items and barriers around tiles that are already planned, using a
 * Planner that lives for one run. Long items are chosen first, because point gems must keep clear
 * of their spans. Gems get their codes once all of them are picked, the optional split then clears
 * its surroundings, and barriers come last so that they can avoid the result. pointItems_ is in
 * time order between these steps, since later ones search it by sample. Sideways positions are
 * left to LateralPlanner::Place. The chance rolls share one ChartRandom, so moving or adding a
 * roll can change later choices.
 */
#include "tools/chartgen/ItemPlanner.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "tools/chartgen/LateralPlanner.h"
#include "tools/chartgen/SongEnergy.h"

namespace cadence::chartgen {
namespace {

using Kind = SongEvents::Kind;
using Role = SongEvents::Role;
using Item = ChartPlan::Item;
using Source = ChartPlan::Source;

struct Span {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// Whether a sorted list has a value strictly closer than `distance` to `sample`.
bool Near(const std::vector<std::int64_t>& sorted, std::int64_t sample, std::int64_t distance) {
    // upper_bound finds the first value beyond the lower edge, so one comparison with the upper
    // edge settles it. For sample 1000 and distance 100, a value of 901 counts, but 900 and 1100
    // do not.
    const auto found = std::upper_bound(sorted.begin(), sorted.end(), sample - distance);
    return found != sorted.end() && *found < sample + distance;
}

// Both ends of a range belong to it, so ranges that share a single sample already touch. Callers
// widen from and to when they need a margin.
bool Touches(const std::vector<Span>& spans, std::int64_t from, std::int64_t to) {
    return std::any_of(spans.begin(), spans.end(),
                       [from, to](const Span& span) { return from <= span.to && to >= span.from; });
}

// Holds the working state of one planning run. It keeps references to the caller's objects, so it
// must not outlive them.
class Planner {
public:
    Planner(const SongEvents& song, const DifficultyProfile& profile, const ItemCatalog& catalog,
            std::int64_t first, ChartRandom& random, ChartPlan& plan)
        : song_(song),
          profile_(profile),
          catalog_(catalog),
          random_(random),
          plan_(plan),
          first_(first),
          itemGap_(song.Samples(profile.itemGapSeconds)) {
        for (std::size_t i = 0; i < plan.tiles.size(); ++i) {
            const ChartPlan::Tile& tile = plan.tiles[i];
            tileSamples_.push_back(tile.sample);
            // The ball is in the air or on a long road from a long note to the next tile.
            if (tile.endSample != 0)
                flights_.push_back({tile.sample, i + 1 < plan.tiles.size()
                                                     ? plan.tiles[i + 1].sample
                                                     : tile.endSample});
        }
        // The start of the last tile closes the range for items and barriers, even if that tile is
        // a long note that sounds on.
        last_ = tileSamples_.empty() ? first : tileSamples_.back();
        // The melody is the lead; songs without one sing with their arpeggio.
        const bool hasLead = std::any_of(song.events.begin(), song.events.end(), [](const auto& e) {
            return e.kind == Kind::Note && e.role == Role::Lead;
        });
        // This choice decides which held notes can become long items and which gems can be
        // accents.
        melody_ = hasLead ? Role::Lead : Role::Arp;
    }

    void Run() {
        // ChooseBarriers reads the first tile without a check, so a plan without tiles has to stop
        // here. Its items and barriers then stay as they were.
        if (tileSamples_.empty()) return;
        ChooseLongItems();
        ChoosePointItems();
        AssignKinds();
        if (catalog_.twin && profile_.twinSplit) ChooseSplit();
        ChooseBarriers();
        std::vector<Item> items = longItems_;
        items.insert(items.end(), pointItems_.begin(), pointItems_.end());
        std::stable_sort(items.begin(), items.end(),
                         [](const Item& a, const Item& b) { return a.sample < b.sample; });
        // The plan's items are replaced as a whole, while ChooseBarriers appends to the barriers
        // already there.
        plan_.items = std::move(items);
    }

private:
    void ChooseLongItems() {
        // A ridden note lasts at least one beat and never under 0.4 s: with a 0.5 s beat the limit
        // is 0.5 s, with a 0.3 s beat it is 0.4 s.
        const std::int64_t shortest = std::max(song_.BeatSamples(), song_.Samples(0.4));
        const std::int64_t longest = song_.Samples(3.0);
        // The longest held melody note of every four-bar phrase the ball is not flying over.
        std::map<int, const SongEvents::Event*> best;
        for (const SongEvents::Event& event : song_.events) {
            if (event.kind != Kind::Note || event.role != melody_ || !event.held) continue;
            const std::int64_t end = event.sample + event.durationSamples;
            if (event.durationSamples < shortest || event.durationSamples > longest ||
                event.sample < first_ || end > last_ || Touches(flights_, event.sample, end))
                continue;
            // The bar where a note starts decides its phrase, so bars 4 to 7 share key 1. A new
            // key starts as null, and the strict comparison keeps the first of equally long notes.
            const SongEvents::Event*& chosen = best[song_.BarAt(event.sample) / 4];
            if (chosen == nullptr || event.durationSamples > chosen->durationSamples)
                chosen = &event;
        }
        std::int64_t free = first_;
        for (const auto& [phrase, note] : best) {
            // The roll comes before the overlap test, so each phrase with a candidate is rolled
            // for whether or not its note fits. A phrase that fails gets no second-best note.
            if (!random_.Chance(profile_.longItemChance) || note->sample < free) continue;
            Item item;
            item.sample = note->sample;
            item.endSample = note->sample + note->durationSamples;
            item.velocity = note->velocity;
            item.source = melody_ == Role::Lead ? Source::Lead : Source::Arp;
            longItems_.push_back(item);
            longSpans_.push_back({item.sample, item.endSample});
            // The next long item may start only after this one has ended and the item gap has
            // passed, even if it belongs to another phrase.
            free = item.endSample + itemGap_;
        }
    }

    void ChoosePointItems() {
        std::map<std::int64_t, std::pair<int, Item>> candidates;
        std::vector<float> loudness;
        for (const SongEvents::Event& event : song_.events) {
            int weight = 0;
            Source source = Source::Hat;
            if (event.kind == Kind::Note && event.role == Role::Lead) {
                weight = 8;
                source = Source::Lead;
            } else if (event.kind == Kind::Perc) {
                weight = 7;
                source = Source::Perc;
            } else if (event.kind == Kind::Note && event.role == Role::Arp) {
                weight = 6;
                source = Source::Arp;
            } else if (event.kind == Kind::Hat) {
                weight = 2;
            }
            // Other drums, bass and chord notes carry no weight and never become gems.
            if (weight == 0) continue;
            if (event.kind == Kind::Note && event.role == melody_)
                loudness.push_back(event.velocity);
            // There is one candidate per sample. A new entry starts at weight 0, so the first
            // event always fills it; after that only a heavier sound replaces it, and equal
            // weights keep the earlier event.
            auto& [bestWeight, item] = candidates[event.sample];
            if (weight <= bestWeight) continue;
            bestWeight = weight;
            item.sample = event.sample;
            item.velocity = event.velocity;
            item.source = source;
        }
        // The loudest quarter of the melody notes are accents.
        const Source melody = melody_ == Role::Lead ? Source::Lead : Source::Arp;
        std::sort(loudness.begin(), loudness.end());
        // With 8 notes the index is 6, so the two loudest pass, and more do if velocities tie with
        // that one. Without melody notes no item has the melody as its source, so the fallback is
        // never compared.
        const float accent = loudness.empty() ? 2.0f : loudness[loudness.size() * 3 / 4];

        // Items go between the tiles where the music allows, else onto a tile; never just
        // beside one.
        const std::int64_t clear = song_.Samples(0.1);
        std::vector<std::pair<int, Item>> order;
        for (const auto& [sample, entry] : candidates) {
            const bool onTile =
                std::binary_search(tileSamples_.begin(), tileSamples_.end(), sample);
            // A sound exactly on a tile stays, one less than 0.1 s away is dropped, and one at 0.1
            // s or more counts as between tiles.
            if (!onTile && Near(tileSamples_, sample, clear)) continue;
            // The bonus of 3 lets an arpeggio note between tiles (9) beat a lead note on a tile
            // (8), while a hat between tiles (5) still loses to an arpeggio note on one (6).
            order.push_back({entry.first + (onTile ? 0 : 3), entry.second});
        }
        // Candidates arrive in time order and the sort is stable, so among equal weights the
        // earlier sound claims its place first.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::set<std::int64_t> chosen;
        for (const auto& [weight, item] : order) {
            const std::int64_t s = item.sample;
            if (s < first_ || s > last_ || Touches(longSpans_, s - itemGap_, s + itemGap_))
                continue;
            // The set is sorted, so only the nearest neighbour on each side needs checking. Gems
            // exactly itemGap_ apart are both kept.
            const auto after = chosen.lower_bound(s);
            if (after != chosen.end() && *after - s < itemGap_) continue;
            if (after != chosen.begin() && s - *std::prev(after) < itemGap_) continue;
            chosen.insert(s);
            Item kept = item;
            kept.accent = item.source == melody && item.velocity >= accent;
            pointItems_.push_back(kept);
        }
        // Gems were accepted by weight. The steps after this one look for the first or last gem,
        // or search by sample, and need time order.
        std::sort(pointItems_.begin(), pointItems_.end(),
                  [](const Item& a, const Item& b) { return a.sample < b.sample; });
    }

    void AssignKinds() {
        for (Item& item : pointItems_) {
            // An accent gem skips the slide roll. If the catalog has no accent code, a loud
            // arpeggio note can still become a sliding gem.
            if (item.accent && catalog_.accent) {
                item.code = *catalog_.accent;
            } else if ((item.source == Source::Arp || item.source == Source::Hat) &&
                       random_.Chance(profile_.slideItemChance)) {
                item.code = ChartPlan::kSlidingGem;
            }
        }
        // Orbs come before coins: a gem that has become an orb is no longer plain, so the coin
        // goes to another gem.
        if (catalog_.colour) AddColourOrbs();
        if (catalog_.coin) AddPhraseCoins();
    }

    static bool Plain(const Item& item) {
        return item.code == ChartPlan::kGem || item.code == ChartPlan::kSlidingGem;
    }

    // Halfway through a long section the colours change once more.
    void AddColourOrbs() {
        for (const SongEvents::Section& section : song_.sections) {
            if (section.bars < 8) continue;
            // Half of an odd length rounds down: a section of 9 bars from bar 16 changes colour
            // from bar 20.
            const std::int64_t middle = song_.BarSample(section.firstBar + section.bars / 2);
            if (middle < 0) continue;
            const auto found =
                std::find_if(pointItems_.begin(), pointItems_.end(), [&](const Item& item) {
                    return item.sample >= middle && item.sample < section.endSample && Plain(item);
                });
            if (found != pointItems_.end()) found->code = *catalog_.colour;
        }
    }

    // One coin per four-bar phrase: on its first percussion hit, else its last gem.
    void AddPhraseCoins() {
        std::map<int, Item*> coins;
        for (Item& item : pointItems_) {
            if (!Plain(item)) continue;
            Item*& coin = coins[song_.BarAt(item.sample) / 4];
            // The pointer moves on with each plain gem until it rests on a percussion hit, then
            // stays. Arp, perc, hat gives the perc; arp, hat gives the hat. Codes change only
            // after the scan, so Plain sees them unaltered.
            if (coin == nullptr || coin->source != Source::Perc) coin = &item;
        }
        for (const auto& [phrase, item] : coins)
            item->code = *catalog_.coin;
    }

    // The twin ball splits off on the first single landing of a section where the song
    // lifts: the drop after a breakdown, the biggest lift first. The line holds still while
    // steering pauses, so every tile there is a single one that does not slide: the ball
    // has exactly one place to be.
    void ChooseSplit() {
        const SongEnergy energy(song_);
        const std::vector<double>& levels = energy.Levels();
        std::vector<std::pair<double, std::size_t>> lifts;
        // A lift is the rise over the section before, so the first section can't have one. Levels
        // of 0.4, 0.3 and 0.9 give a single lift of 0.6 at index 2.
        for (std::size_t i = 1; i < levels.size(); ++i)
            if (levels[i] > levels[i - 1]) lifts.push_back({levels[i] - levels[i - 1], i});
        std::stable_sort(lifts.begin(), lifts.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        // Sections are tried from the biggest lift down until one accepts the split. If none does,
        // the chart has no split.
        for (const auto& [lift, section] : lifts)
            if (SplitAt(song_.sections[section].sample)) return;
    }

    bool SplitAt(std::int64_t sectionStart) {
        std::vector<ChartPlan::Tile>& tiles = plan_.tiles;
        const auto tile = std::find_if(tiles.begin(), tiles.end(), [&](const ChartPlan::Tile& t) {
            return t.sample >= sectionStart && t.landed && t.endSample == 0 && t.sides == 0;
        });
        // The split needs a later tile to lead to. This test and the long-item test below come
        // before any change, so a refused section leaves tiles and gems untouched.
        if (tile == tiles.end() || std::next(tile) == tiles.end()) return false;
        const std::int64_t at = tile->sample;
        const std::int64_t hold = song_.Samples(LateralPlanner::kSplitHoldSeconds);
        if (Touches(longSpans_, at - itemGap_, at + hold)) return false;
        for (auto held = tile; held != tiles.end(); ++held) {
            if (held->code == ChartPlan::kSlidingTile) held->code = ChartPlan::kTile;
            held->sides = 0;
            // The test follows the edits so that the first tile at or after the end of the hold is
            // changed too; LateralPlanner holds the line up to that tile. With a split at 10.0 s
            // and tiles at 10.5 and 10.75 s, both are made single.
            if (held->sample >= at + hold) break;
        }
        // Gems closer than the item gap make way, including one on the same sample, so the split
        // keeps the spacing ChoosePointItems gave the gems.
        std::erase_if(pointItems_, [&](const Item& item) {
            return item.sample > at - itemGap_ && item.sample < at + itemGap_;
        });
        Item split;
        split.sample = at;
        split.code = *catalog_.twin;
        split.velocity = tile->velocity;
        // LateralPlanner reads this flag to hold the ball's line with no wander.
        split.split = true;
        // Inserting at the sorted place keeps pointItems_ in time order, which ChooseBarriers
        // relies on when it searches the item samples.
        pointItems_.insert(
            std::lower_bound(pointItems_.begin(), pointItems_.end(), split,
                             [](const Item& a, const Item& b) { return a.sample < b.sample; }),
            split);
        return true;
    }

    void ChooseBarriers() {
        // Hits on the same sample merge into one entry with the loudest velocity, and the map
        // hands them over in time order.
        std::map<std::int64_t, float> hits;
        for (const SongEvents::Event& event : song_.events)
            if (event.kind == Kind::Snare || event.kind == Kind::Clap || event.kind == Kind::Hat)
                hits[event.sample] = std::max(hits[event.sample], event.velocity);
        std::vector<std::int64_t> itemSamples;
        for (const Item& item : pointItems_)
            itemSamples.push_back(item.sample);
        // Off the tiles and never on an item, though both could share the moment: barriers
        // stand well beside the ball's line.
        const std::int64_t tileClear = song_.Samples(0.1);
        const std::int64_t itemClear = song_.Samples(0.05);
        const std::int64_t rideClear = song_.Samples(0.5);
        const std::int64_t gap = song_.Samples(profile_.barrierGapSeconds);
        // Let the player settle on the road before the first barrier.
        const std::int64_t start = std::max(first_, tileSamples_.front() + song_.BeatSamples());
        // Set back by one full gap, so a hit exactly at start already passes the distance test.
        std::int64_t previous = start - gap;
        for (const auto& [sample, velocity] : hits) {
            if (sample < start || sample > last_ || sample - previous < gap) continue;
            if (Near(tileSamples_, sample, tileClear) || Near(itemSamples, sample, itemClear) ||
                Touches(longSpans_, sample - rideClear, sample + rideClear))
                continue;
            // Rolled only for hits that passed the tests above. A failed roll leaves previous
            // alone, so the next suitable hit gets its own chance.
            if (!random_.Chance(profile_.barrierChance)) continue;
            ChartPlan::Barrier barrier;
            barrier.sample = sample;
            barrier.velocity = velocity;
            barrier.gate = profile_.gateChance > 0 && random_.Chance(profile_.gateChance);
            plan_.barriers.push_back(barrier);
            previous = sample;
        }
    }

    const SongEvents& song_;
    const DifficultyProfile& profile_;
    const ItemCatalog& catalog_;
    ChartRandom& random_;
    ChartPlan& plan_;
    const std::int64_t first_;
    const std::int64_t itemGap_;
    std::int64_t last_ = 0;
    Role melody_ = Role::Lead;
    std::vector<std::int64_t> tileSamples_;
    std::vector<Span> flights_;
    // The ranges of longItems_, kept so that gems, the split and barriers can all test against
    // them with Touches.
    std::vector<Span> longSpans_;
    std::vector<Item> longItems_;
    std::vector<Item> pointItems_;
};

}  // namespace

void ItemPlanner::Plan(const SongEvents& song, const DifficultyProfile& profile,
                       const ItemCatalog& catalog, std::int64_t first, ChartRandom& random,
                       ChartPlan& plan) {
    Planner(song, profile, catalog, first, random, plan).Run();
}

}  // namespace cadence::chartgen
