#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/FrameStats.h"
#include "platform/MessageBus.h"
#include "platform/RoutineRunner.h"
#include "platform/World.h"

namespace cadence {

// The stages of one frame, in order. The core stages (Update, Routines, LateUpdate, Tweens)
// are built in; back ends (input, trigger contacts, rendering, presenting) add theirs.
enum class FrameStage { Input, Update, Routines, LateUpdate, Triggers, Tweens, Render, Present };
inline constexpr std::size_t kFrameStageCount = 8;

// Owns the engine facilities and runs the frame loop. Facilities are constructed in an order
// that lets later ones (the World and its hooks) use earlier ones up to their destruction.
class Engine : public CurrentInstance<Engine> {
public:
    Engine();
    ~Engine();

    RoutineRunner& routines() { return routines_; }
    MessageBus& bus() { return bus_; }
    World& world() { return world_; }

    using StageHook = std::function<void(float dt)>;
    void AddStageHook(FrameStage stage, StageHook hook);

    // One frame of `unscaledDt` seconds: advances the clocks, runs every stage, then
    // carries out the destruction requested during the frame.
    void RunFrame(float unscaledDt);

    // Runs frames of fixed length until `frames` have run (or forever when empty) or Quit()
    // is called, timing each one.
    FrameStats RunFixed(float dt, std::optional<std::uint64_t> frames);
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    void RunStage(FrameStage stage, float dt);

    RoutineRunner routines_;
    MessageBus bus_;
    World world_;
    std::array<std::vector<StageHook>, kFrameStageCount> hooks_;
    bool quit_ = false;
};

}  // namespace cadence
