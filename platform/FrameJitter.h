#pragma once

#include <cstdint>
#include <random>

namespace cadence {

// Frame times as a real device paces them, for headless runs: seeded, so one seed always
// gives the same sequence. Most frames take 4 to 40 ms (short ones more often, about 16 ms
// on average); about one in a hundred is a 100 ms stall.
class FrameJitter {
public:
    static constexpr float kShortest = 0.004f;
    static constexpr float kLongest = 0.040f;
    static constexpr float kStall = 0.100f;

    explicit FrameJitter(std::uint32_t seed) : random_(seed) {}

    // The next frame's duration in seconds.
    float Next();

private:
    // Uniform in [0, 1), from the generator's raw output (the same on every standard library).
    double Unit();

    std::mt19937 random_;
};

}  // namespace cadence
