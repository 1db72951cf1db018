#include "WindowCommand.h"

#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/Engine.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace cadence {
namespace {

constexpr double kTargetFps = 60.0;
constexpr float kLongestFrame = 0.1f;  // a longer stall is played as this, not skipped over

// Escape pauses a round being played and resumes a paused one.
void TogglePause() {
    if (!GameMgr::HasInstance()) return;
    GameMgr& game = *GameMgr::Instance();
    if (game.IsGamePlaying())
        game.GamePause();
    else if (game.mEGameState == EGameState::eGamePaused)
        game.GameUnPause();
}

}  // namespace

int PlayInWindow(Engine& engine, const RoundOptions& options, const ScreenshotOptions& shot) {
    const std::string& capture = shot.file;
    const auto window = SdlWindow::Open({.width = shot.width, .height = shot.height});
    if (!window) {
        std::fprintf(stderr, "cadence: no window could be opened (see the log)\n");
        return 1;
    }
    window->onPause = [](bool paused) {
        if (GameMgr::HasInstance()) GameMgr::Instance()->OnApplicationPause(paused);
    };
    window->onBack = TogglePause;
    bool open = true;
    engine.AddStageHook(FrameStage::Input, [&](float) { open = window->PollEvents() && open; });
    GlRenderer renderer;
    engine.AddStageHook(FrameStage::Render, [&](float) {
        renderer.Render(engine.world(), window->drawableWidth(), window->drawableHeight());
    });
    std::uint64_t frames = 0;
    const std::uint64_t lastFrame = options.maxFrames.value_or(UINT64_MAX);
    bool captured = capture.empty();
    engine.AddStageHook(FrameStage::Present, [&](float) {
        // The last frame asked for is kept before it is shown.
        if (++frames >= lastFrame && !captured)
            captured = WritePng(
                capture, renderer.ReadPixels(window->drawableWidth(), window->drawableHeight()),
                window->drawableWidth(), window->drawableHeight());
        window->Present();
    });

    // The music and effects play through the sound device, and the round follows the music.
    engine.audio().OpenDevice();
    SoundManager::Instance();
    const auto session = RoundSession::Begin(engine, options);
    if (!session) return 1;
    using Clock = std::chrono::steady_clock;
    const auto frameTime = std::chrono::duration<double>(1.0 / kTargetFps);
    auto last = Clock::now();
    while (open && frames < lastFrame && !session->round().finished() &&
           !session->round().failed()) {
        const auto now = Clock::now();
        const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        engine.RunFrame(dt);
        // Without vsync the loop paces itself to the start scene's 60 frames a second.
        if (!window->vsync()) {
            const auto spent = Clock::now() - now;
            if (spent < frameTime)
                SDL_Delay(static_cast<Uint32>(
                    std::chrono::duration<double, std::milli>(frameTime - spent).count()));
        }
    }
    if (session->round().failed()) return 3;
    return captured ? 0 : 1;
}

int RenderScreenshot(Engine& engine, const RoundOptions& options, const ScreenshotOptions& shot) {
    // No display is needed: SDL's offscreen driver renders through EGL.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const auto window =
        SdlWindow::Open({.width = shot.width, .height = shot.height, .vsync = false});
    if (!window) {
        std::fprintf(stderr, "cadence: no offscreen GL context could be made (see the log)\n");
        return 1;
    }
    GlRenderer renderer;
    bool capture = false;
    engine.AddStageHook(FrameStage::Render, [&](float) {
        if (capture) renderer.Render(engine.world(), shot.width, shot.height);
    });
    // The song plays into the mixer (no device: pulled by frame time), so the frame shows the
    // decorations as the music moves them at that moment.
    SoundManager::Instance();
    const auto session = RoundSession::Begin(engine, options);
    if (!session) return 1;
    const HeadlessRound& round = session->round();
    const std::uint64_t cap = static_cast<std::uint64_t>(20 * 60 / options.dt);
    const auto reached = [&] {
        return round.started() && RoadMgr::HasInstance() &&
               RoadMgr::Instance()->GameTime >= shot.atSeconds;
    };
    for (std::uint64_t frame = 0; !reached() && frame < cap; ++frame) {
        if (round.finished() || round.failed()) {
            std::fprintf(stderr, "cadence: the round ended before %.2f s\n", shot.atSeconds);
            return 3;
        }
        engine.RunFrame(options.dt);
    }
    capture = true;
    engine.RunFrame(options.dt);
    return WritePng(shot.file, renderer.ReadPixels(shot.width, shot.height), shot.width,
                    shot.height)
               ? 0
               : 1;
}

}  // namespace cadence
