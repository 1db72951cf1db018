#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace cadence {

// The level a chart builds, as JSON: count, road_last_index, tiles (road-load order, with
// their side tiles), long_roads, items and barriers, with times in seconds and x the
// placement of each node on the road.
class LevelDump {
public:
    // None when the chart cannot be parsed (the parser's messages went to the error log).
    static std::optional<nlohmann::json> FromChart(std::string_view text, std::string_view name);
};

}  // namespace cadence
