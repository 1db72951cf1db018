/*
 * Opens a window with its OpenGL context and pumps SDL's event queue for the game. PollEvents
 * sorts events: window events update the sizes or the pause state, device events go to the audio,
 * F11 and Escape are handled on the spot, and the rest reaches SdlInput. Size changes go through
 * UpdateSizes, which keeps the drawable size and the input scaling in step.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/sdl/SdlAudioDevice.h"

#include "platform/Log.h"

namespace cadence {

std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    // Video and the GL driver stay loaded until the process ends (each open takes one more
    // reference): unloading the driver loses allocations of its own that leak checkers then
    // report, and reloading it for the next window is slow.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::Error(std::string("cannot load the OpenGL driver: ") + SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
        options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError());
        // No SdlWindow owns the window yet, so this failure has to destroy it by hand.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // current. If the driver refuses it, vsync() reports false and the caller paces the frames.
    const bool vsync = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!vsync) SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, vsync));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {
    // Sizes are read here so that pointer positions scale correctly before the first resize event
    // arrives.
    UpdateSizes();
}

SdlWindow::~SdlWindow() {
    // The context goes first, while the window it was made for still exists.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void SdlWindow::UpdateSizes() {
    int w = 1;
    int h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    input_.SetSizes(w, h, drawableWidth_, drawableHeight_);
}

void SdlWindow::HandleWindowEvent(const SDL_WindowEvent& event) {
    bool pause = paused_;
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateSizes();
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            pause = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            pause = false;
            break;
        default:
            return;
    }
    // Minimising can send focus lost, minimised and hidden in a row; only the first changes the
    // state, so onPause runs once per real change.
    if (pause == paused_) return;
    paused_ = pause;
    if (onPause) onPause(pause);
}

bool SdlWindow::PollEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // The loop carries on after a quit, so events queued behind it are still handled.
                open = false;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowEvent(event.window);
                break;
            case SDL_AUDIODEVICEADDED:
            case SDL_AUDIODEVICEREMOVED:
                if (Audio::HasCurrent()) HandleAudioDeviceEvent(Audio::Current(), event.adevice);
                break;
            case SDL_KEYDOWN:
                // A held key repeats; without this, holding F11 would keep flipping full screen.
                if (event.key.repeat) break;
                if (event.key.keysym.sym == SDLK_F11) ToggleFullscreen();
                if (event.key.keysym.sym == SDLK_ESCAPE && onBack) onBack();
                break;
            default:
                input_.Handle(event);
        }
    }
    // SDL's key array is brought up to date as events are pumped, so it is read after the queue
    // has been drained.
    input_.UpdateSteering(SDL_GetKeyboardState(nullptr));
    return open;
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

void SdlWindow::ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The sizes are taken over at once, without waiting for the resize event.
    UpdateSizes();
}

}  // namespace cadence
