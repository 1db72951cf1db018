#include "WindowCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "GameWindow.h"
#include "OffscreenCapture.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "platform/Engine.h"
#include "platform/PngFile.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace cadence {
namespace {

constexpr float kLongestFrame = 0.1f;  // a longer stall is played as this, not skipped over

}  // namespace

int PlayInWindow(Engine& engine, const RoundOptions& options, const ScreenshotOptions& shot) {
    const auto shown = GameWindow::Open(engine, shot.width, shot.height);
    if (!shown) return 1;
    const SdlWindow& window = shown->window();
    const std::uint64_t lastFrame = options.maxFrames.value_or(UINT64_MAX);
    bool captured = shot.file.empty();
    shown->beforePresent = [&](std::uint64_t frame) {
        // The last frame asked for is kept before it is shown.
        if (frame >= lastFrame && !captured)
            captured = WritePng(
                shot.file,
                shown->renderer().ReadPixels(window.drawableWidth(), window.drawableHeight()),
                window.drawableWidth(), window.drawableHeight());
    };
    // The round follows the music the window plays.
    const auto session = RoundSession::Begin(engine, options);
    if (!session) return 1;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (shown->open() && shown->framesShown() < lastFrame && !session->round().finished() &&
           !session->round().failed()) {
        const auto now = Clock::now();
        const float dt = std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        engine.RunFrame(dt);
        shown->Pace(now);
    }
    if (session->round().failed()) return 3;
    return captured ? 0 : 1;
}

int RenderScreenshot(Engine& engine, const RoundOptions& options, const ScreenshotOptions& shot) {
    const auto capture = OffscreenCapture::Open(shot.width, shot.height);
    if (!capture) return 1;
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
    engine.RunFrame(options.dt);
    return capture->Write(engine.world(), shot.file) ? 0 : 1;
}

}  // namespace cadence
