#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "gameplay/chart/MusicNoteData.h"
#include "tools/chartgen/PlayLimits.h"

namespace cadence::chartgen {

// Decides whether a chart can be played perfectly: every tile landed, every item collected,
// no barrier touched. It lays the rows out as the level builder does (tiles, long roads, side
// tiles, items, barriers, in chart order) and follows the set of lateral positions the ball
// can be at, moving no faster than a finger can steer it, and not at all while the twin ball
// splits off.
class ChartChecker {
public:
    enum class Reason {
        NoTiles,
        OutOfOrder,
        BeforeLeadIn,
        EndBeforeStart,
        UnknownItem,
        JumpTooShort,
        LongRoadTooShort,
        LandingOutOfReach,
        ItemOutOfReach,
        BarrierOnLanding,
        BarrierOnPath,
        BarrierWall,
    };

    struct Issue {
        float time = 0;  // ms, the chart time of the row concerned
        Reason reason = Reason::OutOfOrder;
        std::string message;
    };

    struct Stats {
        std::size_t rows = 0;
        std::size_t tiles = 0;      // tiles the ball takes off from, take-off tiles included
        std::size_t longNotes = 0;  // take-off tiles followed by a long road
        std::size_t sideTiles = 0;
        std::size_t slidingTiles = 0;
        std::size_t colourTiles = 0;
        std::size_t items = 0;  // item rows, barriers not counted
        std::size_t longItems = 0;
        std::size_t barriers = 0;
        std::map<int, std::size_t> itemsByCode;
        double minJump = 0;  // s, shortest jump of the level; 0 with fewer than two tiles
    };

    struct Report {
        std::vector<Issue> issues;  // in time order
        Stats stats;
        bool Playable() const { return issues.empty(); }
    };

    // `itemCodes`: the IsHit codes the item table has a record for (record id - 5000);
    // `splitItem`: the code of the twin-ball split, if the table has one.
    static Report Check(const std::vector<MusicNoteData>& rows, const std::set<int>& itemCodes,
                        const PlayLimits& limits = PlayLimits{},
                        std::optional<int> splitItem = std::nullopt);

    // "12345 ms" for messages.
    static std::string FormatTime(float ms);
};

}  // namespace cadence::chartgen
