/*
 * Plays a game clock that runs on random frame times against a sound device that mixes buffers at
 * its own rate, and records how far the two drift apart. Each frame advances the device with
 * RunUntil before Heard is read, since Heard interpolates from the last buffer taken.
 */
#include "tests/support/ClockRound.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace cadence::test {

void SimulatedDevice::RunUntil(double now) {
    // At speed 1 a buffer lasts 512 / 44100 s, about 11.6 ms, so a first frame of 40 ms takes
    // three buffers.
    while (lastBufferAt_ + kBuffer / rate_ <= now) {
        lastBufferAt_ += kBuffer / rate_;
        mixedFrames_ += kBuffer;
    }
}

double SimulatedDevice::Heard(double now) const {
    // The game knows the nominal rate only, as it knows the device's buffering.
    const double latency = kBuffer / kNominalRate;
    // The cap stops the position at the mixed frames when the next buffer is late. Before the
    // first buffer the result is negative.
    return mixedFrames_ / kNominalRate - latency + std::min(now - lastBufferAt_, latency);
}

std::vector<double> ClockToMusicDistances(const ClockCorrection& correct,
                                          const ClockRoundOptions& options) {
    std::mt19937 random(options.seed);
    std::uniform_real_distribution<double> frameTime(0.004, 0.040);
    SimulatedDevice device(options.deviceSpeed);
    std::vector<double> distances;
    double now = 0;
    double clock = 0;
    for (int frame = 0; now < options.seconds; ++frame) {
        const double dt = frame == 600 ? 0.100 : frameTime(random);
        now += dt;
        device.RunUntil(now);
        const double music = device.Heard(now);
        clock += dt;
        if (correct) clock += correct(clock, music, dt);
        if (now > 1.0) distances.push_back(std::fabs(clock - music));
    }
    return distances;
}

}  // namespace cadence::test
