#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

#include "gameplay/chart/LevelBuilder.h"
#include "platform/Component.h"
#include "platform/Routine.h"

namespace cadence {

// Base of a scene's controller: when its object starts it becomes the current scene and runs
// its loading routine.
class IScene : public Component {
public:
    // The game scene's working set, replaced by every level build: the level's lists
    // (LevelNodes) and what the round plays them with.
    struct SceneParam : LevelNodes {
        std::string sceneName;
        int MoveSpeed = 7;  // world units per second; the song's speed once the road loads
        float lastJumpTime = 1;
        NoteList musicNoteDatas;  // the start node, then every chart row in chart order
        // Preloaded effect templates: template name -> resource path.
        std::map<std::string, std::string> effectPrefabs;
    };

    static IScene* Current() { return current_; }

    // Switches to the scene: the song list goes, the loading screen shows; the current scene
    // and its objects go away, persistent objects stay.
    static void LoadScene(std::string_view name);
    // The same, loading the scene over the next frames; ends when it is loaded.
    static Routine LoadSceneAsync(std::string name);

    std::chrono::steady_clock::time_point mBeginTime;
    SceneParam mParam;

protected:
    // The scene's loading sequence; the base one ends at once.
    virtual Routine Load();

    void Start() override;
    void OnDestroy() override;

    // Milliseconds part (0-999) of the time since the scene began, as loading traces show it.
    int ElapsedMillisecondsPart() const;

private:
    static inline IScene* current_ = nullptr;
};

}  // namespace cadence
