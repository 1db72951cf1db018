#include "platform/Time.h"

#include <algorithm>

namespace cadence {
namespace {

struct Clock {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double scaled = 0.0;
    double unscaled = 0.0;
    float scale = 1.0f;
    std::uint64_t frames = 0;
};

Clock g_clock;

}  // namespace

float Time::deltaTime() {
    return g_clock.delta;
}
float Time::unscaledDeltaTime() {
    return g_clock.unscaledDelta;
}
double Time::time() {
    return g_clock.scaled;
}
double Time::unscaledTime() {
    return g_clock.unscaled;
}
float Time::timeScale() {
    return g_clock.scale;
}
void Time::SetTimeScale(float scale) {
    g_clock.scale = std::max(0.0f, scale);
}
std::uint64_t Time::frameCount() {
    return g_clock.frames;
}

void Time::Advance(float unscaledDt) {
    g_clock.unscaledDelta = unscaledDt;
    g_clock.delta = unscaledDt * g_clock.scale;
    g_clock.unscaled += unscaledDt;
    g_clock.scaled += g_clock.delta;
    ++g_clock.frames;
}

void Time::Reset() {
    g_clock = Clock{};
}

}  // namespace cadence
