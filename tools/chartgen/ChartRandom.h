#pragma once

#include <cstdint>
#include <string_view>

namespace cadence::chartgen {

// A small seeded generator (SplitMix64). The standard distributions differ between standard
// libraries, so charts draw only through these calls and come out the same everywhere.
class ChartRandom {
public:
    // Seeded from the song name, so every song has its own and a rebuild repeats it.
    explicit ChartRandom(std::string_view seedName);

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Unit();
    // Uniform in [lo, hi).
    double Between(double lo, double hi);
    bool Chance(double probability);

private:
    std::uint64_t state_;
};

}  // namespace cadence::chartgen
