#pragma once

#include <optional>
#include <set>
#include <vector>

#include "data/ActorData.h"

namespace cadence::chartgen {

// The item kinds a chart may use: the IsHit codes the item table has records for (record
// id 5000 + code), and which of them show a coin, an accent gem, a colour orb or the twin-ball
// split, told by the record's template name.
struct ItemCatalog {
    std::set<int> codes;
    std::optional<int> coin;
    std::optional<int> accent;
    std::optional<int> colour;
    std::optional<int> twin;

    static ItemCatalog FromRecords(const std::vector<ActorData>& records);
};

}  // namespace cadence::chartgen
