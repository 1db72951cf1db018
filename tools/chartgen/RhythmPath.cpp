/*
 * Solves the choice of tiles as a best-path search over nodes in time order. Choose turns the
 * usable onsets, the stops and the end into sorted nodes and hands them to a Search. Run scores
 * each node from those before it, records the best predecessor and walks these links back from the
 * end, which must therefore be the last node.
 */
#include "tools/chartgen/RhythmPath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace cadence::chartgen {
namespace {

constexpr double kUnreachable = -std::numeric_limits<double>::infinity();
// A stop or the end is taken whatever it costs.
constexpr double kForced = 1e6;
// A jump longer than the longest allowed pays this much per extra beat: taken only where the
// music leaves no choice.
constexpr double kStretchCost = 50;

struct Node {
    std::int64_t sample = 0;
    std::int64_t resume = 0;  // the earliest next tile
    double gain = 0;
    double airCost = 0;
    double longestBeats = 2;
    bool forced = false;
};

// Keeps the rules by reference, so they must outlive the search. Run works once per object:
// passedForced_ is not reset.
class Search {
public:
    Search(std::vector<Node> nodes, const RhythmPath::Rules& rules)
        : nodes_(std::move(nodes)), rules_(rules) {
        forcedCount_ = static_cast<std::size_t>(
            std::count_if(nodes_.begin(), nodes_.end(), [](const Node& n) { return n.forced; }));
    }

    std::vector<std::int64_t> Run() {
        const std::size_t n = nodes_.size();
        score_.assign(n, kUnreachable);
        from_.assign(n, kNone);
        for (std::size_t j = 0; j < n; ++j) {
            // Until a forced node has gone by, a path may start here, paying for the wait since
            // rules_.first as air time. A later start would skip that forced node.
            if (!passedForced_) score_[j] = nodes_[j].gain - Air(rules_.first, nodes_[j]);
            for (std::size_t i = j; i-- > 0;) {
                const Node& before = nodes_[i];
                // The gap counts from resume, not from the take-off. A node too close behind a
                // stop gets no predecessor and stays unreachable; one too close behind a plain
                // onset looks further back.
                if (nodes_[j].sample - before.resume < rules_.gap) {
                    if (before.forced) break;
                    continue;
                }
                // Scoring comes before the distance test below, so the nearest reachable
                // predecessor with enough gap counts however far back it is, and a long silence
                // does not cut the path.
                if (score_[i] != kUnreachable) {
                    const double score = score_[i] + nodes_[j].gain -
                                         Air(before.resume, nodes_[j]) +
                                         Variety(nodes_[j].sample - before.sample);
                    if (score > score_[j]) {
                        score_[j] = score;
                        from_[j] = i;
                    }
                }
                // No jump passes over a stop, nor lasts more than twice the longest.
                if (before.forced ||
                    nodes_[j].sample - before.resume > 2 * Longest(nodes_[j]) + rules_.beat)
                    break;
            }
            if (nodes_[j].forced) passedForced_ = true;
        }
        std::vector<std::int64_t> path;
        std::size_t forced = 0;
        for (std::size_t k = n - 1; k != kNone; k = from_[k]) {
            path.push_back(nodes_[k].sample);
            forced += nodes_[k].forced ? 1 : 0;
        }
        // If a stop starts less than the gap after the previous one's resume, it has no
        // predecessor: the walk ends there and the count falls short.
        if (forced != forcedCount_)
            throw std::logic_error("no path of tiles through every long note to the end");
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

    std::int64_t Longest(const Node& to) const {
        return std::max<std::int64_t>(
            std::llround(to.longestBeats * static_cast<double>(rules_.beat)), 2 * rules_.gap);
    }

    // A 3-beat jump with a limit of 2 beats and an airCost of 2 costs 2 * 2 + 50 * 1 = 54.
    double Air(std::int64_t from, const Node& to) const {
        const double beats = static_cast<double>(to.sample - from) / rules_.beat;
        const double stretch =
            static_cast<double>(to.sample - from - Longest(to)) / static_cast<double>(rules_.beat);
        return to.airCost * std::max(0.0, beats - 1) + kStretchCost * std::max(0.0, stretch);
    }

    double Variety(std::int64_t jump) const {
        const double beats = static_cast<double>(jump) / rules_.beat;
        return beats > 1.15 ? rules_.varietyBonus : 0;
    }

    std::vector<Node> nodes_;
    const RhythmPath::Rules& rules_;
    std::vector<double> score_;
    std::vector<std::size_t> from_;
    std::size_t forcedCount_ = 0;
    bool passedForced_ = false;
};

}  // namespace

std::vector<std::int64_t> RhythmPath::Choose(std::vector<Onset> onsets,
                                             const std::vector<Stop>& stops, const Rules& rules) {
    std::vector<Node> nodes;
    auto blocked = [&](std::int64_t sample) {
        return std::any_of(stops.begin(), stops.end(), [sample](const Stop& stop) {
            return sample >= stop.sample && sample < stop.resume;
        });
    };
    for (const Onset& onset : onsets) {
        if (onset.sample < rules.first || onset.sample >= rules.end || blocked(onset.sample))
            continue;
        // The gain may be negative; such a tile is still taken where it saves a costlier stretch.
        nodes.push_back({onset.sample, onset.sample, onset.weight - onset.price, onset.airCost,
                         onset.longestBeats, false});
    }
    for (const Stop& stop : stops)
        if (stop.sample < rules.end)
            nodes.push_back({stop.sample, stop.resume, kForced, 0, rules.stopLongestBeats, true});
    nodes.push_back({rules.end, rules.end, kForced, 0, rules.stopLongestBeats, true});
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const Node& a, const Node& b) { return a.sample < b.sample; });
    return Search(std::move(nodes), rules).Run();
}

}  // namespace cadence::chartgen
