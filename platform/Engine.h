#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Audio.h"
#include "platform/CurrentInstance.h"
#include "platform/Files.h"
#include "platform/FrameStats.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MessageBus.h"
#include "platform/ObjectPool.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/RoutineRunner.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/Triggers.h"
#include "platform/Tweens.h"
#include "platform/World.h"
#include "platform/text/TextLayouter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiAtlases.h"

namespace cadence {

// The stages of one frame, in order. The core stages run built-in work (component Update,
// routines and delayed messages, LateUpdate, tweens); back ends such as input, trigger
// contacts, rendering and presenting add hooks to theirs.
enum class FrameStage { Input, Update, Routines, LateUpdate, Triggers, Tweens, Render, Present };
inline constexpr std::size_t kFrameStageCount = 8;

struct StageHookId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

struct EngineConfig {
    std::filesystem::path contentDir;  // holds Resources/ and StreamingAssets/
    std::filesystem::path dataDir;     // writable: the log file and the preference store
};

// Owns the engine's services and runs the frame loop. Each service is the only one of its
// kind while the engine lives (CurrentInstance: reached as T::Current() or through the
// accessors here). They are declared in an order that lets later ones (the World and the
// hooks it runs) use earlier ones until the end.
class Engine : public CurrentInstance<Engine> {
public:
    explicit Engine(const EngineConfig& config);
    ~Engine();

    Files& files() { return files_; }
    Preferences& preferences() { return preferences_; }
    Resources& resources() { return resources_; }
    Http& http() { return http_; }
    RoutineRunner& routines() { return routines_; }
    MessageBus& bus() { return bus_; }
    Tweens& tweens() { return tweens_; }
    TriggerSystem& triggers() { return triggers_; }
    World& world() { return world_; }
    EventSystem& events() { return events_; }
    UiAtlases& atlases() { return atlases_; }
    TextLayouter& text() { return text_; }
    SceneLoader& scenes() { return scenes_; }
    ObjectPool& pool() { return pool_; }
    Audio& audio() { return audio_; }

    using StageHook = std::function<void(float dt)>;
    // Runs `hook` in every frame's `stage`, after the hooks added before it, until removed.
    // A hook may add or remove hooks; one added runs from the next frame, one removed not
    // again (not even later in the same stage).
    StageHookId AddStageHook(FrameStage stage, StageHook hook);
    void RemoveStageHook(StageHookId id);

    // One frame of `unscaledDt` seconds: advances the clocks, runs every stage, then
    // carries out the destruction requested during the frame.
    void RunFrame(float unscaledDt);

    // Runs frames of fixed length until `frames` have run (or until Quit() when empty),
    // timing each one.
    FrameStats RunFixed(float dt, std::optional<std::uint64_t> frames);
    void Quit() { quit_ = true; }

    // Headless loops run frames far faster than real time; with pacing on, a frame waits (up
    // to its own length) for the network while transfers run, so stall time-outs on the game
    // clock keep their meaning.
    void SetNetworkPacing(bool enabled) { networkPacing_ = enabled; }
    bool quitRequested() const { return quit_; }

private:
    void RunStage(FrameStage stage, float dt);

    Time time_;
    Input input_;
    Files files_;
    LogFile logFile_;
    Preferences preferences_;
    Resources resources_;
    Audio audio_;
    Http http_;
    RoutineRunner routines_;
    MessageBus bus_;
    Tweens tweens_;
    TriggerSystem triggers_;
    // Before the world: canvases unregister from it as the world's objects go.
    EventSystem events_;
    UiAtlases atlases_;
    TextLayouter text_{resources_};
    World world_;
    SceneLoader scenes_;
    ObjectPool pool_;
    struct StageEntry {
        StageHookId id;
        std::shared_ptr<const StageHook> hook;  // null once removed
    };
    std::array<std::vector<StageEntry>, kFrameStageCount> hooks_;
    std::uint64_t nextHookId_ = 1;
    bool quit_ = false;
    bool networkPacing_ = false;
};

}  // namespace cadence
