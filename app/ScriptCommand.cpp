#include "ScriptCommand.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "GameSession.h"
#include "GameWindow.h"
#include "Script.h"
#include "ScriptRunner.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "screens/rewards/UIRewardDestroy.h"

namespace cadence {
namespace {

constexpr std::mt19937::result_type kBoxDrawSeed = 1;

std::optional<std::string> ReadFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int RunScript(Engine& engine, const ScriptOptions& options) {
    const auto text = ReadFile(options.file);
    if (!text) {
        std::fprintf(stderr, "cadence: cannot read the script %s\n", options.file.c_str());
        return 2;
    }
    Script::Error error;
    const auto script = Script::Parse(*text, error);
    if (!script) {
        std::fprintf(stderr, "%s:%d: %s\n", options.file.c_str(), error.line,
                     error.message.c_str());
        return 2;
    }
    ScriptRunner::StartProfile(script->player);
    // The same script draws the same box rewards on every run, so it can expect the coins.
    UIRewardDestroy::random.seed(kBoxDrawSeed);
    std::unique_ptr<GameWindow> window;
    if (options.headless) {
        Input::SetScreenSize(options.width, options.height);
        // The music plays into the mixer, pulled by frame time.
        SoundManager::Instance();
    } else {
        window = GameWindow::Open(engine, options.width, options.height);
        if (!window) return 1;
    }
    // Frames without a window outrun the network; they wait for it while a download runs.
    engine.SetNetworkPacing(options.headless);
    const GameSession game(engine, /*showFps=*/false, options.ads);
    ScriptRunner runner(engine, options.dt, options.width, options.height, window.get());
    for (const Script::Step& step : script->steps) {
        std::string failure = runner.Run(step);
        if (!runner.running()) failure = "the window was closed";
        if (!failure.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", options.file.c_str(), step.line, failure.c_str());
            return 1;
        }
    }
    std::printf("%s: %zu commands passed\n", options.file.c_str(), script->steps.size());
    return 0;
}

}  // namespace cadence
