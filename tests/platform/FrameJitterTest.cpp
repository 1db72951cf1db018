/*
 * Draws long runs of frame times and checks that a seed repeats its run, that another seed
 * differs, and that times stay in range apart from occasional stalls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/FrameJitter.h"

namespace cadence {
namespace {

std::vector<float> Draw(std::uint32_t seed, int n) {
    FrameJitter jitter(seed);
    std::vector<float> times;
    for (int i = 0; i < n; ++i)
        times.push_back(jitter.Next());
    return times;
}

TEST(FrameJitterTest, SeededFrameTimesWithinTheRangeAndSomeStalls) {
    const std::vector<float> times = Draw(7, 10000);
    EXPECT_EQ(times, Draw(7, 10000));
    EXPECT_NE(times, Draw(8, 10000));
    int stalls = 0;
    double sum = 0;
    for (const float t : times) {
        sum += t;
        // A stall equals kStall exactly. It counts towards the mean but skips the range check.
        if (t == FrameJitter::kStall) {
            ++stalls;
            continue;
        }
        EXPECT_GE(t, FrameJitter::kShortest);
        EXPECT_LE(t, FrameJitter::kLongest);
    }
    // Between 0.5 and 1.5 percent of 10000 draws; the fixed seed keeps the count from varying
    // between runs.
    EXPECT_GT(stalls, 50);
    EXPECT_LT(stalls, 150);
    EXPECT_NEAR(sum / times.size(), 0.017, 0.002);  // about 60 frames a second
}

}  // namespace
}  // namespace cadence
