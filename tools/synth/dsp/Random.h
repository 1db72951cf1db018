#pragma once

#include <cstdint>

namespace cadence::synth {

// Small deterministic generator (xorshift64*). Every random choice in a render comes from one
// of these, seeded from the song, so the same source always gives the same bytes.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(Scramble(seed)) {}

    std::uint64_t NextU64() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1DULL;
    }

    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [-1, 1).
    float Bipolar() { return static_cast<float>(Uniform() * 2.0 - 1.0); }

private:
    // splitmix64 step, so that neighbouring seeds (1, 2, 3 ...) start far apart and zero is
    // never the state.
    static std::uint64_t Scramble(std::uint64_t seed) {
        std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return z == 0 ? 0x2545F4914F6CDD1DULL : z;
    }

    std::uint64_t state_;
};

}  // namespace cadence::synth
