#include "WindowCommand.h"

#include <cstdio>
#include <limits>
#include <memory>

#include "FrameDriver.h"
#include "GameSession.h"
#include "GameWindow.h"
#include "OffscreenCapture.h"
#include "PlaySong.h"
#include "Script.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "platform/Engine.h"
#include "screens/core/UIMgr.h"

namespace cadence {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
// Twenty minutes of a round: far past any song, revives included.
constexpr float kLongestRound = 20 * 60;
constexpr const char* kResult = "UIGameResult";

std::shared_ptr<AutoPlayBot> AttachBot(Engine& engine,
                                       const std::optional<AutoPlayBot::Options>& options) {
    return options ? AutoPlayBot::Attach(engine, *options) : nullptr;
}

// Start-up, then the song's pre-game screen; the bot, if any, presses start. Why it failed,
// empty when the round is on (or the frames ran out before).
std::string EnterSong(int songId, FrameDriver& frames, bool botStarts) {
    std::string why = PlaySong(songId, frames, Script::kDefaultScreenWait);
    if (!frames.running()) return {};
    if (why.empty() && botStarts) PressStart();
    return why;
}

}  // namespace

int PlayInWindow(Engine& engine, const WindowOptions& options) {
    const auto window = GameWindow::Open(engine, options.width, options.height);
    if (!window) return 1;
    if (options.frames) window->StopAfter(*options.frames, options.capture);
    const GameSession game(engine, options.showFps, options.ads);
    const auto bot = AttachBot(engine, options.bot);
    FrameDriver frames(engine, /*dt=*/std::nullopt, window.get());
    if (options.songId) {
        const std::string why = EnterSong(*options.songId, frames, bot != nullptr);
        if (!why.empty()) {
            std::fprintf(stderr, "cadence: %s\n", why.c_str());
            return 1;
        }
    }
    frames.Advance(kForever);
    return window->captured() ? 0 : 1;
}

int RenderScreenshot(Engine& engine, const ScreenshotOptions& shot) {
    const auto capture = OffscreenCapture::Open(shot.width, shot.height);
    if (!capture) return 1;
    // The same colour theme every time, so pictures can be compared.
    ColorMgr::fixedSeed = 1;
    // The song plays into the mixer (no device: pulled by frame time), so the frame shows the
    // decorations as the music moves them at that moment.
    SoundManager::Instance();
    const GameSession game(engine, /*showFps=*/false);
    const auto bot = AttachBot(engine, shot.bot);
    FrameDriver frames(engine, shot.dt, nullptr);
    if (const std::string why = EnterSong(shot.songId, frames, /*botStarts=*/true); !why.empty()) {
        std::fprintf(stderr, "cadence: %s\n", why.c_str());
        return 1;
    }
    const auto ended = [] { return UIMgr::Instance()->GetUI(kResult); };
    const auto reached = [&] {
        return RoadMgr::HasInstance() && RoadMgr::Instance()->GameTime >= shot.atSeconds;
    };
    if (!frames.RunUntil([&] { return ended() || reached(); }, kLongestRound) || ended()) {
        std::fprintf(stderr, "cadence: the round ended before %.2f s\n",
                     static_cast<double>(shot.atSeconds));
        return 3;
    }
    frames.Frame();
    return capture->Write(engine.world(), shot.file) ? 0 : 1;
}

}  // namespace cadence
