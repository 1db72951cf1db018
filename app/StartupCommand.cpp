/*
 * Start-up goes in three steps: component types are registered under the names scene documents
 * use, the start scene is loaded, and frames run until SceneStart reports an outcome. Registration
 * has to come before the load, which relies on those names. That outcome is static state, the only
 * link between the frame loop and the scene.
 */
#include "StartupCommand.h"

#include <chrono>
#include <cstdio>

#include "FPS.h"
#include "MainScript.h"
#include "SceneMain.h"
#include "SceneStart.h"
#include "menus/SettingsComponents.h"
#include "menus/ShopComponents.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "screens/ResultScreenComponents.h"
#include "screens/ScreenComponents.h"
#include "screens/SongListComponents.h"
#include "screens/round/RoundScreenComponents.h"

namespace cadence {

void RegisterStartupComponents() {
    // The start scene holds the screen manager, which shows the loading screen at once.
    RegisterScreenComponents();
    RegisterResultScreenComponents();
    RegisterRoundScreenComponents();
    RegisterSongListComponents();
    RegisterShopComponents();
    RegisterSettingsComponents();
    ComponentRegistry::Register<SceneStart>("SceneStart");
    ComponentRegistry::Register<SceneMain>("SceneMain");
    ComponentRegistry::Register<FPS>("FPS");
}

void OpenStartScene(Engine& engine, bool showFps) {
    // The component is added either way; the flag only decides whether its box shows.
    FPS* fps = MainScript::Instance()->gameObject().AddComponent<FPS>();
    if (showFps) fps->ShowBox();
    engine.scenes().LoadScene("SceneStart");
}

int RunUntilStarted(Engine& engine, float dt, std::optional<std::uint64_t> frames) {
    const auto begin = std::chrono::steady_clock::now();
    const auto started = [] { return SceneStart::outcome() != SceneStart::Outcome::Running; };
    // The start scene's routine begins on the first frame.
    std::uint64_t frame = 0;
    do {
        // The frame count is at least 1 when compared, so without a limit the 0 never matches and
        // only the outcome ends the loop.
        engine.RunFrame(dt);
    } while (++frame != frames.value_or(0) && !started());
    // Tests the outcome, not the count, so finishing on the last permitted frame still succeeds.
    if (!started()) {
        std::fprintf(stderr, "cadence: start-up did not end in %llu frames\n",
                     static_cast<unsigned long long>(frame));
        return 3;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    std::printf("start-up: %s after %.1f ms (%llu frames)\n",
                SceneStart::outcome() == SceneStart::Outcome::Menus ? "menus" : "first song", ms,
                static_cast<unsigned long long>(frame));
    return 0;
}

}  // namespace cadence
