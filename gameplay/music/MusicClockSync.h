#pragma once

namespace cadence {

// Keeps a round's clock on the music the player hears. The clock runs on frame time, which
// drifts from the sound device's own clock, and the music is heard a device buffer after it
// is mixed; each frame the clock is pulled towards the music by a share of the difference,
// never faster than a few per cent of real time, so the road never visibly jumps.
class MusicClockSync {
public:
    // Share of the difference taken each frame.
    static constexpr double kGain = 0.2;
    // The clock runs at most this much faster or slower than real time while it catches up.
    static constexpr double kMaxRate = 0.05;
    // A larger difference means the music was moved (a seek, a restart): the clock follows it
    // at once.
    static constexpr double kSnap = 0.5;

    // What to add to the clock after it was advanced by this frame's `dt`, given the music's
    // heard position on the clock's scale, read at the same moment.
    static double Correction(double clock, double musicClock, double dt);
};

}  // namespace cadence
