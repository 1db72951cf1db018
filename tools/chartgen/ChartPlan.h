#pragma once

#include <cstdint>
#include <vector>

namespace cadence::chartgen {

// A chart being laid out: notes at sample times, lateral positions filled in last.
struct ChartPlan {
    static constexpr int kTile = 2;
    static constexpr int kColourTile = 6;
    static constexpr int kSlidingTile = 7;
    static constexpr int kGem = 0;
    static constexpr int kSlidingGem = 3;
    static constexpr int kBarrier = 5;

    struct Tile {
        std::int64_t sample = 0;
        std::int64_t endSample = 0;  // a long note: the ball lands on a long road here
        float velocity = 0;
        int code = kTile;
        int sides = 0;       // side tiles sharing the start: 1 a pair, 2 three across
        bool landed = true;  // false for the first tile and a tile after a long road
        double ball = 0;     // where the intended line lands
        int line = 0;        // the tile's own Line code
    };

    enum class Source { Lead, Arp, Perc, Hat };

    struct Item {
        std::int64_t sample = 0;
        std::int64_t endSample = 0;  // a long gem, ridden until here
        int code = kGem;
        float velocity = 0;
        Source source = Source::Hat;
        bool accent = false;  // a strong melody note
        bool split = false;   // splits off the twin ball: the line holds still after it
        double x = 0;
    };

    struct Barrier {
        std::int64_t sample = 0;
        float velocity = 0;
        bool gate = false;       // wanted: a second barrier on the other side of the line
        std::vector<double> xs;  // one or two barriers
    };

    std::vector<Tile> tiles;        // in time order
    std::vector<Item> items;        // in time order
    std::vector<Barrier> barriers;  // in time order
};

}  // namespace cadence::chartgen
