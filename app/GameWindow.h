#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Engine.h"

namespace cadence {

class GlRenderer;
class SdlWindow;

// A window showing the game: every frame its events feed the input, the world and the UI
// are rendered and presented; Escape pauses and resumes a round, losing focus pauses it.
// The music and effects play through the sound device while it is open.
class GameWindow {
public:
    // None (after a message) when no window can be opened.
    static std::unique_ptr<GameWindow> Open(Engine& engine, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // False once the player has closed the window.
    bool open() const { return open_; }
    std::uint64_t framesShown() const { return frames_; }
    // Runs just before each frame is presented (frame number from 1).
    std::function<void(std::uint64_t frame)> beforePresent;

    // Without vsync, sleeps out the rest of a 60 Hz frame that began at `begin`.
    void Pace(std::chrono::steady_clock::time_point begin) const;

    SdlWindow& window() const { return *window_; }
    GlRenderer& renderer() const { return *renderer_; }

private:
    GameWindow(Engine& engine, std::unique_ptr<SdlWindow> window);
    void Attach();

    Engine& engine_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;  // made once the window's context is current
    std::vector<StageHookId> hooks_;
    bool open_ = true;
    std::uint64_t frames_ = 0;
};

}  // namespace cadence
