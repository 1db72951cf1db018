/*
 * Hashes a name into a 64-bit state and steps it for each number drawn; Unit, Between and Chance
 * each use up one Next, so the order of calls decides the values.
 */
#include "tools/chartgen/ChartRandom.h"

namespace cadence::chartgen {

ChartRandom::ChartRandom(std::string_view seedName) : state_(1469598103934665603ull) {
    // FNV-1a over the name.
    for (const char c : seedName) {
        state_ ^= static_cast<unsigned char>(c);
        state_ *= 1099511628211ull;
    }
}

std::uint64_t ChartRandom::Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double ChartRandom::Unit() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

double ChartRandom::Between(double lo, double hi) {
    return lo + (hi - lo) * Unit();
}

bool ChartRandom::Chance(double probability) {
    return Unit() < probability;
}

}  // namespace cadence::chartgen
