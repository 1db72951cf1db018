#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace cadence {

class Engine;
class GameWindow;

// Runs the game's frames, one way for every command: each frame `dt` long (headless, or a
// script in a window, so runs repeat exactly) or as long as the real time since the last one
// (a window a person plays in). In a window each frame is shown at the display's pace.
class FrameDriver {
public:
    // A stall longer than this is played as this, not skipped over.
    static constexpr float kLongestFrame = 0.1f;

    // Real-time frames without `dt`; `window` may be null (headless).
    FrameDriver(Engine& engine, std::optional<float> dt, GameWindow* window);

    // Runs one frame; how long it was.
    float Frame();
    // False once the window is closed or has shown its last frame.
    bool running() const;
    // Runs frames until `done` holds, for at most `seconds` of frame time; whether it held.
    bool RunUntil(const std::function<bool()>& done, float seconds);
    // Runs `seconds` of frames (at a fixed frame time, a hair over a whole number of frames
    // rounds down: one second at 1/60 s is 60 frames).
    void Advance(float seconds);

private:
    bool Over(std::uint64_t frames, double spent, float seconds) const;

    Engine& engine_;
    std::optional<float> dt_;
    GameWindow* window_;
    std::optional<std::chrono::steady_clock::time_point> lastFrame_;
};

}  // namespace cadence
