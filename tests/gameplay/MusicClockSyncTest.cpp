#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "gameplay/music/MusicClockSync.h"
#include "platform/Audio.h"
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

TEST(MusicClockSyncTest, UnderADriverWithoutAClockTheFrameLoopMixesAndTheClockKeepsTime) {
    // SDL's dummy driver sleeps whole milliseconds per buffer and so runs faster than the
    // clock may follow; the frame loop mixes instead.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio audio(AudioConfig{});
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FALSE(audio.wantsDevice()) << "a device appearing later must not restart the music";
    const Mixer::SourceId song = audio.WithMixer([](Mixer& mixer) {
        const Mixer::SourceId source = mixer.CreateSource();
        const std::size_t samples = 2u * 44100u * 8u;
        mixer.SetClip(source, std::make_shared<const AudioClip>("song", 44100,
                                                                std::vector<float>(samples, 0.0f)));
        mixer.Play(source);
        return source;
    });
    std::mt19937 random(3);
    std::uniform_real_distribution<double> frameTime(0.004, 0.040);
    double clock = 0;
    double elapsed = 0;
    double worst = 0;
    for (int frame = 0; elapsed < 6.0; ++frame) {
        const double dt = frame == 200 ? 0.1 : frameTime(random);
        elapsed += dt;
        audio.Pull(dt);
        clock += dt;
        clock += MusicClockSync::Correction(clock, audio.HeardTime(song), dt);
        if (elapsed > 1.0) worst = std::max(worst, std::fabs(clock - audio.HeardTime(song)));
    }
    EXPECT_LE(worst, 0.005);
}

}  // namespace
}  // namespace cadence
