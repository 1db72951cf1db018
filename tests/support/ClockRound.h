#pragma once

#include <functional>
#include <vector>

namespace cadence::test {

// A sound device as the player meets it: it takes a buffer of 512 frames from the mixer
// whenever the previous one has played, by its own crystal (`speed` times the nominal
// 44.1 kHz), and the listener hears a frame one buffer after it was mixed.
class SimulatedDevice {
public:
    static constexpr double kNominalRate = 44100.0;
    static constexpr double kBuffer = 512.0;

    explicit SimulatedDevice(double speed) : rate_(kNominalRate * speed) {}

    void RunUntil(double now);
    // The music position heard at `now`, read as the game reads it.
    double Heard(double now) const;

private:
    double rate_;
    double mixedFrames_ = 0;
    double lastBufferAt_ = 0;
};

// What a round's clock adds to itself after a frame of `dt`, given the heard music.
using ClockCorrection = std::function<double(double clock, double music, double dt)>;

struct ClockRoundOptions {
    double seconds = 90;
    double deviceSpeed = 1.001;  // a crystal 0.1 % fast
    unsigned seed = 7;
};

// Plays a round whose frames take between 4 and 40 ms, with a 100 ms stall at frame 600; the
// clock runs on frame time, corrected by `correct` when given. Returns |clock − heard music|
// of every frame after the first second, in seconds.
std::vector<double> ClockToMusicDistances(const ClockCorrection& correct,
                                          const ClockRoundOptions& options = {});

}  // namespace cadence::test
