#pragma once

#include <SDL.h>
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/SdlInput.h"

namespace cadence {

// The game's window with its OpenGL 3.3 core context: resizable in either orientation,
// HiDPI aware (sizes in drawable pixels), F11 toggles full screen. With SDL's offscreen
// video driver the same code renders with no display at all.
class SdlWindow {
public:
    struct Options {
        std::string title = "Cadence";
        int width = 720;
        int height = 1280;
        bool vsync = true;
    };
    // Application pause: true when focus is lost or the window is minimised, false on return.
    std::function<void(bool paused)> onPause;
    // The back key (Escape).
    std::function<void()> onBack;

    // A window with a current GL context, or none (after an error naming why).
    static std::unique_ptr<SdlWindow> Open(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Takes in this frame's events; false once the player has closed the window.
    bool PollEvents();
    void Present();
    void ToggleFullscreen();
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // Whether presenting waits for the display (otherwise the caller paces frames).
    bool vsync() const { return vsync_; }

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool vsync);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void UpdateSizes();

    SDL_Window* window_;
    SDL_GLContext context_;
    bool vsync_;
    bool paused_ = false;
    int drawableWidth_ = 1;
    int drawableHeight_ = 1;
    SdlInput input_;
};

}  // namespace cadence
