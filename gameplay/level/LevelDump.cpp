/*
 * Runs the level builder on a chart text and turns the resulting lists into one JSON object.
 * BuildNodes returns the full node list and also fills param with the sorted-out lists; the arrays
 * come from param, and the full list gives only the count. Order within each array follows the
 * builder's lists.
 */
#include "gameplay/level/LevelDump.h"

#include "gameplay/chart/JsonNumber.h"
#include "gameplay/chart/LevelBuilder.h"

namespace cadence {

std::optional<nlohmann::json> LevelDump::FromChart(std::string_view text, std::string_view name) {
    LevelNodes param;
    std::optional<NoteList> nodes = LevelBuilder::BuildNodes(text, name, param);
    if (!nodes) return std::nullopt;
    // Floats go through this because plain widening shows noise: 0.1f as a double prints as
    // 0.10000000149011612.
    auto seconds = [](float t) { return ShortestDouble(t); };
    // Made an array explicitly, since a default json value is null and a chart without tiles would
    // otherwise give null instead of [].
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& t : param.RoadLoadNoteDatas) {
        nlohmann::json side = nlohmann::json::array();
        // Side tiles are written as indices only, not as full records.
        for (const auto& s : t->cubeList)
            side.push_back(s->Index);
        tiles.push_back({{"index", t->Index},
                         {"start", seconds(t->StartTime)},
                         {"end", seconds(t->EndTime)},
                         {"is_hit", t->IsHit},
                         {"line", t->Line},
                         {"x", seconds(t->TileX())},
                         {"jump_time", seconds(t->JumpTime)},
                         {"side", side}});
    }
    nlohmann::json longRoads = nlohmann::json::array();
    for (const auto& l : param.RoadLengthNoteDatas) {
        longRoads.push_back({{"index", l->Index},
                             {"start", seconds(l->StartTime)},
                             {"end", seconds(l->EndTime)},
                             {"real_start", seconds(l->RealStartTime)},
                             {"real_end", seconds(l->RealEndTime)}});
    }
    nlohmann::json items = nlohmann::json::array();
    // Items and barriers take their x from ItemX, tiles from TileX.
    for (const auto& i : param.ItemNoteDatas) {
        items.push_back({{"index", i->Index},
                         {"is_hit", i->IsHit},
                         {"start", seconds(i->StartTime)},
                         {"end", seconds(i->EndTime)},
                         {"x", seconds(i->ItemX())}});
    }
    nlohmann::json barriers = nlohmann::json::array();
    for (const auto& b : param.BarrierNoteDatas)
        barriers.push_back(
            {{"index", b->Index}, {"start", seconds(b->StartTime)}, {"x", seconds(b->ItemX())}});
    // The start node heads the list and is not a chart row, so 101 nodes give a count of 100.
    return nlohmann::json{{"count", nodes->size() - 1},
                          {"road_last_index", param.RoadLastIndex},
                          {"tiles", tiles},
                          {"long_roads", longRoads},
                          {"items", items},
                          {"barriers", barriers}};
}

}  // namespace cadence
