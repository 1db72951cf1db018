#include "platform/Engine.h"

#include <chrono>

#include "platform/EngineComponents.h"
#include "platform/Log.h"

namespace cadence {
Engine::Engine(const EngineConfig& config)
    : files_(config.dataDir, config.contentDir / "StreamingAssets"),
      logFile_(config.dataDir / "cadence.log"),
      preferences_(config.dataDir / "prefs.db"),
      resources_(config.contentDir / "Resources"),
      audio_(AudioConfig{}) {
    RegisterEngineComponents();
}

Engine::~Engine() {
    Log::CloseFile();
}

StageHookId Engine::AddStageHook(FrameStage stage, StageHook hook) {
    const StageHookId id{nextHookId_++};
    hooks_[static_cast<std::size_t>(stage)].push_back(
        StageEntry{id, std::make_shared<const StageHook>(std::move(hook))});
    return id;
}

void Engine::RemoveStageHook(StageHookId id) {
    for (auto& stage : hooks_)
        for (StageEntry& entry : stage)
            if (entry.id.value == id.value) entry.hook = nullptr;
}

void Engine::RunStage(FrameStage stage, float dt) {
    auto& hooks = hooks_[static_cast<std::size_t>(stage)];
    // Index loop over the hooks there at the start: a hook may add others (which may move the
    // storage, so the running one is held by its own pointer) or remove some (which only
    // empties their entry).
    const std::size_t count = hooks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!hooks[i].hook) continue;
        const std::shared_ptr<const StageHook> hook = hooks[i].hook;
        (*hook)(dt);
    }
    std::erase_if(hooks, [](const StageEntry& entry) { return !entry.hook; });
}

void Engine::RunFrame(float unscaledDt) {
    Time::Advance(unscaledDt);
    const float dt = Time::deltaTime();
    // Without a sound device the frame's own span of sound is mixed first, so what the game
    // does this frame reads the music where the listener is now.
    audio_.Pull(unscaledDt);
    Input::BeginFrame();
    RunStage(FrameStage::Input, dt);
    events_.Process();
    resources_.Tick();
    if (networkPacing_) http_.Wait(unscaledDt);
    http_.Update();
    scenes_.Tick();
    world_.RunUpdate(dt);
    RunStage(FrameStage::Update, dt);
    routines_.Tick();
    bus_.Tick(dt);
    RunStage(FrameStage::Routines, dt);
    world_.RunLateUpdate(dt);
    RunStage(FrameStage::LateUpdate, dt);
    triggers_.Step();
    RunStage(FrameStage::Triggers, dt);
    tweens_.Tick(dt, unscaledDt);
    RunStage(FrameStage::Tweens, dt);
    RunStage(FrameStage::Render, dt);
    RunStage(FrameStage::Present, dt);
    world_.FlushDestroyed();
}

FrameStats Engine::RunFixed(float dt, std::optional<std::uint64_t> frames) {
    using Clock = std::chrono::steady_clock;
    FrameStats stats;
    if (frames) stats.Reserve(*frames);
    quit_ = false;
    for (std::uint64_t i = 0; !quit_ && (!frames || i < *frames); ++i) {
        const auto begin = Clock::now();
        RunFrame(dt);
        stats.Add(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
    }
    return stats;
}

}  // namespace cadence
