#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CurrentInstance.h"

namespace cadence {

class ResourceRequest;
class Scene;

// Progress of a scene loaded in the background.
class SceneLoad {
public:
    bool isDone() const { return done_; }
    float progress() const { return progress_; }
    // The loaded scene once done; null when it failed.
    Scene* scene() const { return scene_; }
    const std::string& name() const { return name_; }

private:
    friend class SceneLoader;
    std::string name_;
    bool additive_ = false;
    std::shared_ptr<const ResourceRequest> read_;
    Scene* scene_ = nullptr;
    float progress_ = 0.0f;
    bool done_ = false;
};

// Loads scene documents ("Scenes/<name>.json" in the resource store) into the World.
// A single load replaces every loaded scene (persistent objects stay); an additive load
// joins them. The loaded scene becomes active on a single load.
class SceneLoader : public CurrentInstance<SceneLoader> {
public:
    Scene* LoadScene(std::string_view name);
    Scene* LoadSceneAdditive(std::string_view name);
    std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name, bool additive = false);

    void Tick();

private:
    Scene* Build(std::string_view name, std::string_view text, bool additive);

    std::vector<std::shared_ptr<SceneLoad>> pending_;
};

}  // namespace cadence
