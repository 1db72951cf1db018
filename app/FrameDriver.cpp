/*
 * Chooses each frame's length, runs the engine for it and lets the window pace it. RunUntil and
 * Advance repeat that one step until a condition, the time limit or the window ends them.
 */
#include "FrameDriver.h"

#include <algorithm>
#include <cmath>

#include "GameWindow.h"
#include "platform/Engine.h"

namespace cadence {
namespace {

constexpr float kFirstRealTimeFrame = 1.0f / 60.0f;

}  // namespace

FrameDriver::FrameDriver(Engine& engine, std::optional<float> dt, GameWindow* window)
    : engine_(engine), dt_(dt), window_(window) {}

float FrameDriver::Frame() {
    using Clock = std::chrono::steady_clock;
    const auto begin = Clock::now();
    float dt = kFirstRealTimeFrame;
    if (dt_)
        dt = *dt_;
    else if (lastFrame_)
        dt = std::min(kLongestFrame, std::chrono::duration<float>(begin - *lastFrame_).count());
    // Taken from the frame's beginning, so the next real-time length includes this frame's work
    // and its pacing sleep.
    lastFrame_ = begin;
    engine_.RunFrame(dt);
    if (window_) window_->Pace(begin);
    return dt;
}

bool FrameDriver::running() const {
    return !window_ || window_->running();
}

bool FrameDriver::Over(std::uint64_t frames, double spent, float seconds) const {
    if (!dt_) return spent >= seconds;
    // Counting frames avoids summing rounding errors. A quotient of 60.0004 less 0.001 still
    // rounds up to 60, not 61.
    return static_cast<double>(frames) >= std::ceil(seconds / *dt_ - 1e-3f);
}

bool FrameDriver::RunUntil(const std::function<bool()>& done, float seconds) {
    double spent = 0;
    for (std::uint64_t frames = 0; running() && !Over(frames, spent, seconds); ++frames) {
        if (done()) return true;
        spent += Frame();
    }
    // Asked once more, since the last frame may have met the condition.
    return done();
}

void FrameDriver::Advance(float seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace cadence
