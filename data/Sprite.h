#pragma once

#include <string>

namespace cadence {

// A picture as the renderer addresses it: an entry of an atlas.
struct Sprite {
    std::string atlas;
    std::string name;

    bool operator==(const Sprite&) const = default;
};

}  // namespace cadence
