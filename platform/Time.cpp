/*
 * Advance moves the scaled and unscaled clocks of the current instance, which the static getters
 * read.
 */
#include "platform/Time.h"

#include <algorithm>

namespace cadence {

float Time::deltaTime() {
    return Current().delta_;
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDelta_;
}
double Time::time() {
    return Current().scaled_;
}
double Time::unscaledTime() {
    return Current().unscaled_;
}
float Time::timeScale() {
    return Current().scale_;
}
void Time::SetTimeScale(float scale) {
    Current().scale_ = std::max(0.0f, scale);
}
std::uint64_t Time::frameCount() {
    return Current().frames_;
}

void Time::Advance(float unscaledDt) {
    Time& t = Current();
    t.unscaledDelta_ = unscaledDt;
    // Uses the scale in force now: a 0.02 s frame at scale 0.5 adds 0.01 to scaled time and 0.02
    // to unscaled time.
    t.delta_ = unscaledDt * t.scale_;
    t.unscaled_ += unscaledDt;
    t.scaled_ += t.delta_;
    ++t.frames_;
}

}  // namespace cadence
