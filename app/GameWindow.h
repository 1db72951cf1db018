#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace cadence {

class GlRenderer;
class SdlWindow;

// A window showing the game: every frame its events feed the input, the world and the UI
// are rendered and presented. Escape is the back key (see BackKey.h); losing focus pauses a
// round as sending the game to the background does. The music and effects play through the
// sound device while it is open.
class GameWindow {
public:
    // None (after a message) when no window can be opened.
    static std::unique_ptr<GameWindow> Open(Engine& engine, int width, int height);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Shows `frames` frames at most, the last of them written to `capture` as a PNG when one
    // is named.
    void StopAfter(std::uint64_t frames, std::string capture);
    // False once the player has closed the window or its last frame has been shown.
    bool running() const { return open_ && frames_ < lastFrame_; }
    // Whether the capture asked for has been written (true when none was asked for).
    bool captured() const { return capture_.empty() || captured_; }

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
    std::uint64_t lastFrame_ = UINT64_MAX;
    std::string capture_;
    bool captured_ = false;
};

}  // namespace cadence
