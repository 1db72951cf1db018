#pragma once

#include <string>

namespace cadence {

// What a player would see wrong with the recycling lists on the screen: rows that overlap, or
// a stretch of a view that no row covers where its content has rows (beyond the spacing
// between them). Empty when all is right.
class ListCheck {
public:
    static std::string Faults();
};

}  // namespace cadence
