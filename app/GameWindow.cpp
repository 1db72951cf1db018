/*
 * Ties an SDL window and a GL renderer to the engine's frame through stage hooks: events are
 * polled at input, the world is drawn at render, and the result is captured if asked and then
 * presented. The hooks keep the open flag and the frame count that `running` reads. Open builds
 * the object and then attaches it, so a GameWindow that callers receive is already hooked up.
 */
#include "GameWindow.h"

#include <SDL.h>
#include <cstdio>

#include "BackKey.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/round/GameMgr.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "services/AdsManager.h"

namespace cadence {
namespace {

constexpr double kTargetFps = 60.0;

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(Engine& engine, int width, int height) {
    auto window = SdlWindow::Open({.width = width, .height = height});
    if (!window) {
        std::fprintf(stderr, "cadence: no window could be opened (see the log)\n");
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameWindow> shown(new GameWindow(engine, std::move(window)));
    shown->Attach();
    return shown;
}

GameWindow::GameWindow(Engine& engine, std::unique_ptr<SdlWindow> window)
    : engine_(engine), window_(std::move(window)), renderer_(std::make_unique<GlRenderer>()) {}

GameWindow::~GameWindow() {
    // The hooks capture `this`, so they must leave the engine before the window and renderer are
    // destroyed.
    for (const StageHookId hook : hooks_)
        engine_.RemoveStageHook(hook);
}

void GameWindow::Attach() {
    window_->onPause = [](bool paused) {
        if (GameMgr::HasInstance()) GameMgr::Instance()->OnApplicationPause(paused);
        if (AdsManager* ads = AdsManager::Instance()) ads->OnApplicationPause(paused);
    };
    window_->onBack = PressBack;
    // Polling stands first in the condition so events are still read after a close, and once
    // `open_` is false it stays false.
    hooks_.push_back(engine_.AddStageHook(
        FrameStage::Input, [this](float) { open_ = window_->PollEvents() && open_; }));
    hooks_.push_back(engine_.AddStageHook(FrameStage::Render, [this](float) {
        renderer_->Render(engine_.world(), window_->drawableWidth(), window_->drawableHeight());
    }));
    // With StopAfter(3, name) the third call here writes the PNG, and `running` then turns false
    // because 3 < 3 fails.
    hooks_.push_back(engine_.AddStageHook(FrameStage::Present, [this](float) {
        // The last frame asked for is kept before it is shown.
        if (++frames_ == lastFrame_ && !capture_.empty())
            captured_ =
                WritePng(capture_,
                         renderer_->ReadPixels(window_->drawableWidth(), window_->drawableHeight()),
                         window_->drawableWidth(), window_->drawableHeight());
        window_->Present();
    }));
    engine_.audio().OpenDevice();
    SoundManager::Instance();
}

// The limit counts from the window's first frame, not from this call, as `frames_` is not reset.
void GameWindow::StopAfter(std::uint64_t frames, std::string capture) {
    lastFrame_ = frames;
    capture_ = std::move(capture);
}

void GameWindow::Pace(std::chrono::steady_clock::time_point begin) const {
    // With vsync, presenting already waits for the display.
    if (window_->vsync()) return;
    const auto frameTime = std::chrono::duration<double>(1.0 / kTargetFps);
    const auto spent = std::chrono::steady_clock::now() - begin;
    // Also keeps a negative remainder out of the unsigned cast. After 10 ms of work 6.67 ms
    // remain, cut to a 6 ms delay.
    if (spent < frameTime)
        SDL_Delay(static_cast<Uint32>(
            std::chrono::duration<double, std::milli>(frameTime - spent).count()));
}

}  // namespace cadence
