// The screens of a round in the whole game, as a player meets them: a returning player's
// start-up beside the local content server, the first song's pre-game screen, play with the
// perfect bot, and the pause, revive and result screens at 1280x720, the measured frames
// rendered in SDL's offscreen GL (Mesa llvmpipe here).
//  - the UI's CPU time in a frame of the HUD during play and of the result screen: laying out
//    the canvases, their text, and batching them into the frame's draw list;
//  - the draw calls of a frame of each screen, the UI's and the whole frame's;
//  - the time from a tap to the end of the first rendered frame of the screen it opens.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ManagedSongResources.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StartupCommand.h"
#include "content/ResourcesManager.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/CanvasRenderer.h"
#include "screens/localization/LocalizationComponents.h"
#include "screens/overlays/UILoading.h"
#include "screens/round/GameScreens.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr float kDt = 1.0f / 60.0f;
constexpr int kMeasuredFrames = 300;
constexpr int kTaps = 5;

const std::filesystem::path kContent = CADENCE_CONTENT_DIR;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

double MicrosSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}

// The game as the script command runs it, each frame rendered offscreen.
class Game {
public:
    Game() {
        RegisterGameplayComponents();
        RegisterLocalizationComponents();
        RegisterStartupComponents();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ResourcesManager::ContentServer() = server_->base();
        engine_ = std::make_unique<Engine>(EngineConfig{kContent, data_.path()});
        window_ = SdlWindow::Open({.width = kWidth, .height = kHeight, .vsync = false});
        Log::SetConsole(false);
        UILoading::isFirst = 0;  // start-up's look of the loading screen, in every run
        ScriptRunner::StartProfile(Script::Player::Returning);
        Input::SetScreenSize(kWidth, kHeight);
        SoundManager::Instance();
        engine_->SetNetworkPacing(true);
        songs_.emplace();
        screens_.emplace();
        if (!window_) return;
        renderer_ = std::make_unique<GlRenderer>();
        engine_->AddStageHook(FrameStage::Render, [this](float) {
            if (rendering_) frame_ = renderer_->Render(engine_->world(), kWidth, kHeight);
        });
        OpenStartScene(*engine_);
        runner_ = std::make_unique<ScriptRunner>(*engine_, kDt, kWidth, kHeight, nullptr);
    }
    ~Game() {
        runner_.reset();
        renderer_.reset();
        window_.reset();
        screens_.reset();
        songs_.reset();
        engine_.reset();
    }

    // Runs script lines; false (after a message) on the first that fails.
    bool Run(std::string_view lines) {
        if (!runner_) return Fail("no offscreen GL context");
        Script::Error error;
        const auto script = Script::Parse(lines, error);
        if (!script) return Fail(error.message);
        for (const Script::Step& step : script->steps)
            if (std::string failure = runner_->Run(step); !failure.empty()) return Fail(failure);
        return true;
    }

    // The microseconds from a tap on `widget` to the end of the first frame, rendered, in
    // which `screen` is open (frames run back to back at the fixed frame time); negative
    // when it did not open.
    double TapUntilOpen(std::string_view widget, std::string_view screen) {
        rendering_ = true;
        const auto start = std::chrono::steady_clock::now();
        const bool opened =
            Run("tap " + std::string(widget) + "\nwait-screen " + std::string(screen) + " 30");
        const double took = MicrosSince(start);
        rendering_ = false;
        return opened ? took : -1;
    }

    // One frame; rendered when `rendered`. Software GL makes every rendered frame slow, so
    // the way from one measurement to the next is not drawn.
    void Frame(bool rendered = false) {
        rendering_ = rendered;
        engine_->RunFrame(kDt);
        rendering_ = false;
    }
    const Renderer::FrameInfo& lastFrame() const { return frame_; }
    const std::string& failure() const { return failure_; }

private:
    bool Fail(std::string message) {
        failure_ = std::move(message);
        return false;
    }

    test::TempDir data_;
    std::unique_ptr<test::TestServer> server_ = test::TestServer::Content(kContent / "server");
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Engine> engine_;
    std::optional<ManagedSongResources> songs_;
    std::optional<GameScreens> screens_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<ScriptRunner> runner_;
    Renderer::FrameInfo frame_;
    bool rendering_ = false;
    std::string failure_;
};

constexpr std::string_view kToHud = R"(
song 1
bot perfect
tap 开始游戏按钮
wait 4
)";
constexpr std::string_view kToResult = R"(
tap 暂停按钮
wait-screen UIGamePause
tap 返回按钮
wait-screen UIGameResult
wait 6
)";

// The UI's share of a frame, a rendered frame of the game between measurements.
void MeasureUiFrames(benchmark::State& state, Game& game) {
    UiDrawList list;
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CanvasRenderer::Build(list);
        micros.push_back(MicrosSince(start));
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["ui_us_median"] = Median(micros);
    state.counters["quads"] = static_cast<double>(list.vertices().size()) / 4.0;
    state.counters["ui_draw_calls"] = static_cast<double>(list.batches().size());
}

void BM_HudFrame(benchmark::State& state) {
    Game game;
    if (!game.Run(kToHud)) return state.SkipWithError(game.failure().c_str());
    MeasureUiFrames(state, game);
}
BENCHMARK(BM_HudFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

void BM_ResultFrame(benchmark::State& state) {
    Game game;
    if (!game.Run(kToHud) || !game.Run(kToResult))
        return state.SkipWithError(game.failure().c_str());
    MeasureUiFrames(state, game);
}
BENCHMARK(BM_ResultFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

// A frame of each screen once its show animation is over: "<screen>_calls" for the whole
// frame, "<screen>_ui_calls" for the UI pass.
void BM_ScreenDrawCalls(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        const auto count = [&](const std::string& screen) {
            state.counters[screen + "_calls"] = game.lastFrame().drawCalls;
            state.counters[screen + "_ui_calls"] = game.lastFrame().uiDrawCalls;
        };
        const struct {
            std::string_view lines;
            std::string screen;
        } steps[] = {
            {"wait-screen UILoading\nwait 0.5", "loading"},
            {"song 1\nbot die-at=45\nwait 1", "ready"},
            {"tap 开始游戏按钮\nwait 6", "hud"},
            {"tap 暂停按钮\nwait 1", "pause"},
            {"tap 继续按钮\nwait 0.5\ntap 蒙版\nwait-screen UIGameRevive 60\nwait 1", "revive"},
            {"tap 谢谢按钮\nwait-screen UIGameResult\nwait 6", "result"},
        };
        for (const auto& step : steps) {
            if (!game.Run(step.lines)) return state.SkipWithError(game.failure().c_str());
            game.Frame(/*rendered=*/true);
            count(step.screen);
        }
    }
}
BENCHMARK(BM_ScreenDrawCalls)->Iterations(1)->Unit(benchmark::kMillisecond);

// Taps that open a screen, each repeated: the time to the first frame that shows it and the
// frames that took (two are the press and the release).
void MeasureTaps(benchmark::State& state, Game& game, std::string_view widget,
                 std::string_view screen, std::string_view back) {
    std::vector<double> micros;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        game.Frame(/*rendered=*/true);  // textures and glyphs of what is on screen are uploaded
        state.ResumeTiming();
        const auto before = Time::frameCount();
        const double took = game.TapUntilOpen(widget, screen);
        if (took < 0) return state.SkipWithError(game.failure().c_str());
        micros.push_back(took);
        frames.push_back(static_cast<double>(Time::frameCount() - before));
        state.PauseTiming();
        const bool backed = game.Run(back);
        state.ResumeTiming();
        if (!backed) return state.SkipWithError(game.failure().c_str());
    }
    state.counters["ms_median"] = Median(micros) / 1000.0;
    state.counters["frames"] = Median(frames);
}

void BM_TapPauseToPauseScreen(benchmark::State& state) {
    Game game;
    if (!game.Run(kToHud)) return state.SkipWithError(game.failure().c_str());
    MeasureTaps(state, game, "暂停按钮", "UIGamePause", "tap 继续按钮\nwait 0.5\ntap 蒙版\nwait 1");
}
BENCHMARK(BM_TapPauseToPauseScreen)->Iterations(kTaps)->Unit(benchmark::kMillisecond);

// The next song's level is built and its audio fetched from the local server on the way.
// Each round ends in a fall and a declined revive; three of them, as the fifth result earns
// the task box, which covers the screen.
void BM_TapNextToPreGame(benchmark::State& state) {
    constexpr std::string_view kFallToResult = R"(
tap 开始游戏按钮
wait-screen UIGameRevive 60
tap 谢谢按钮
wait-screen UIGameResult
wait 6
)";
    Game game;
    if (!game.Run("song 1\nbot die-at=12") || !game.Run(kFallToResult))
        return state.SkipWithError(game.failure().c_str());
    MeasureTaps(state, game, "下一关按钮", "UIGameReady",
                std::string("wait 0.5\n") + std::string(kFallToResult));
}
BENCHMARK(BM_TapNextToPreGame)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
