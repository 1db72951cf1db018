#pragma once

#include <cstdint>

namespace cadence {

// Clocks of the frame loop. Scaled time stops while timeScale is 0 (a full-screen
// advertisement, a pause); unscaled time always runs.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();

    // Called by the engine once per frame with the real frame duration.
    static void Advance(float unscaledDt);
    // Back to frame 0 with scale 1; for a new engine.
    static void Reset();
};

}  // namespace cadence
