#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "gameplay/music/MusicClockSync.h"

namespace cadence {
namespace {

// A sound device as the player meets it: it takes a buffer of 512 frames from the mixer
// whenever the previous one has played, by its own crystal (here 0.1 % fast), and the listener
// hears a frame one buffer after it was mixed.
struct SimulatedDevice {
    static constexpr double kRate = 44100.0 * 1.001;
    static constexpr double kBuffer = 512.0;
    double mixedFrames = 0;
    double lastBufferAt = 0;

    void RunUntil(double now) {
        while (lastBufferAt + kBuffer / kRate <= now) {
            lastBufferAt += kBuffer / kRate;
            mixedFrames += kBuffer;
        }
    }
    // The music position heard at `now`, read as the game reads it.
    double Heard(double now) const {
        const double latency = kBuffer / 44100.0;
        return mixedFrames / 44100.0 - latency + std::min(now - lastBufferAt, latency);
    }
};

// Plays a 90 s round with frame times between 4 and 40 ms and a 100 ms stall, and returns the
// largest distance between clock and music after the first second.
double WorstDistance(bool synced) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> frameTime(0.004, 0.040);
    SimulatedDevice device;
    double now = 0;
    double clock = 0;
    double worst = 0;
    for (int frame = 0; now < 90.0; ++frame) {
        const double dt = frame == 600 ? 0.100 : frameTime(random);
        now += dt;
        device.RunUntil(now);
        const double music = device.Heard(now);
        clock += dt;
        if (synced) clock += MusicClockSync::Correction(clock, music, dt);
        if (now > 1.0) worst = std::max(worst, std::fabs(clock - music));
    }
    return worst;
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
