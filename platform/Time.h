#pragma once

#include <cstdint>

#include "platform/CurrentInstance.h"

namespace cadence {

// Clocks of the frame loop, an engine service. Scaled time stops while timeScale is 0 (a
// full-screen advertisement, a pause); unscaled time always runs. The static calls read the
// engine's clocks.
class Time : public CurrentInstance<Time> {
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

private:
    friend class Engine;
    Time() = default;

    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double scaled_ = 0.0;
    double unscaled_ = 0.0;
    float scale_ = 1.0f;
    std::uint64_t frames_ = 0;
};

}  // namespace cadence
