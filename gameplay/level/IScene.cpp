/*
 * Tracks the current scene and switches between scenes behind the loading screen. Start registers
 * the scene and its begin time before it runs Load, so the loading routine can rely on both.
 */
#include "gameplay/level/IScene.h"

#include "content/ILoadingScreen.h"
#include "platform/RoutineRunner.h"
#include "platform/SceneLoader.h"

namespace cadence {

Routine IScene::Load() {
    co_return;
}

void IScene::LoadScene(std::string_view name) {
    ILoadingScreen::Current().HideSongList();
    ILoadingScreen::Current().ShowLoading();
    SceneLoader::Current().LoadScene(name);
}

// The name is taken by value because a coroutine can outlive the caller's string.
Routine IScene::LoadSceneAsync(std::string name) {
    ILoadingScreen::Current().HideSongList();
    ILoadingScreen::Current().ShowLoading();
    const std::shared_ptr<const SceneLoad> load = SceneLoader::Current().LoadSceneAsync(name);
    const Until loaded{[load] { return load->isDone(); }};
    co_await loaded;
}

void IScene::Start() {
    current_ = this;
    mBeginTime = std::chrono::steady_clock::now();
    RoutineRunner::Current().Start(Load(), this);
}

void IScene::OnDestroy() {
    // A newer scene may already have registered itself, and its entry must stay.
    if (current_ == this) current_ = nullptr;
}

int IScene::ElapsedMillisecondsPart() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - mBeginTime);
    // Whole seconds are dropped: 2345 ms gives 345.
    return static_cast<int>(elapsed.count() % 1000);
}

}  // namespace cadence
