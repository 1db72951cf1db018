#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/music/MusicClockSync.h"
#include "tests/support/ClockRound.h"

namespace cadence {
namespace {

// The largest distance between clock and music over a simulated round with a stall.
double WorstDistance(bool synced) {
    const auto distances = test::ClockToMusicDistances(
        synced ? test::ClockCorrection(&MusicClockSync::Correction) : nullptr);
    return *std::max_element(distances.begin(), distances.end());
}

TEST(MusicClockSyncTest, TheClockStaysWithinFiveMillisecondsOfTheHeardMusic) {
    EXPECT_LE(WorstDistance(true), 0.005);
    EXPECT_GT(WorstDistance(false), 0.05) << "a frame-time clock alone drifts off the music";
}

TEST(MusicClockSyncTest, CorrectionIsSmoothAndAMovedSongIsFollowedAtOnce) {
    const double dt = 1.0 / 60.0;
    // At most 5 % of the frame time, whatever the difference below the snap distance.
    EXPECT_NEAR(MusicClockSync::Correction(10.0, 10.4, dt), MusicClockSync::kMaxRate * dt, 1e-12);
    EXPECT_NEAR(MusicClockSync::Correction(10.0, 9.6, dt), -MusicClockSync::kMaxRate * dt, 1e-12);
    EXPECT_NEAR(MusicClockSync::Correction(10.0, 10.001, dt), 0.0002, 1e-9);
    EXPECT_DOUBLE_EQ(MusicClockSync::Correction(10.0, 4.0, dt), -6.0) << "a revive's seek";
}

}  // namespace
}  // namespace cadence
