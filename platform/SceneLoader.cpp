/*
 * Turns scene documents from the resource store into scenes of the current World. The direct loads
 * read the text and build at once; LoadSceneAsync queues a read that Tick follows until its bytes
 * are there. Both ways end in Build, which parses, adds the scene and fills it through Templates.
 * Tick must run repeatedly, as must the Tick of Resources that feeds the reads.
 */
#include "platform/SceneLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace cadence {
namespace {
std::string ScenePath(std::string_view name) {
    return "Scenes/" + std::string(name) + ".json";
}
}  // namespace

Scene* SceneLoader::Build(std::string_view name, std::string_view text, bool additive) {
    const std::string source = ScenePath(name);
    nlohmann::json doc;
    try {
        // Parsed before the World is touched, so invalid JSON leaves the loaded scenes as they
        // were.
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        Log::Error(source + ": invalid JSON: " + e.what());
        return nullptr;
    }
    World& world = World::Current();
    Scene& scene = world.AddScene(std::string(name));
    if (!additive) {
        // The new scene becomes active before the others are unloaded, and is passed along as the
        // one to keep.
        world.SetActiveScene(scene);
        world.UnloadAllScenes(&scene);
    }
    if (!Templates::BuildScene(doc, source, scene)) {
        // Takes the partly built scene out again. In a single load the earlier scenes have already
        // been told to unload by now, so a failure here does not bring them back.
        world.UnloadScene(scene);
        return nullptr;
    }
    return &scene;
}

Scene* SceneLoader::LoadScene(std::string_view name) {
    const auto text = Resources::Current().LoadText(ScenePath(name));
    return text ? Build(name, *text, false) : nullptr;
}

Scene* SceneLoader::LoadSceneAdditive(std::string_view name) {
    const auto text = Resources::Current().LoadText(ScenePath(name));
    return text ? Build(name, *text, true) : nullptr;
}

std::shared_ptr<const SceneLoad> SceneLoader::LoadSceneAsync(std::string_view name, bool additive) {
    auto load = std::make_shared<SceneLoad>();
    load->name_ = std::string(name);
    load->additive_ = additive;
    load->read_ = Resources::Current().LoadAsync(ScenePath(name));
    pending_.push_back(load);
    return load;
}

void SceneLoader::Tick() {
    for (auto& load : pending_) {
        // Reading is most of the work; building happens on the frame after the read ends.
        if (!load->read_->isDone()) {
            // Reading fills the first nine tenths: a half-read file shows 0.45, and 1 is reported
            // only after the build attempt.
            load->progress_ = 0.9f * load->read_->progress();
            continue;
        }
        const auto& bytes = load->read_->bytes();
        // Without bytes the load still completes, with a null scene, so anyone polling isDone is
        // not left waiting.
        if (bytes) {
            const std::string_view text(reinterpret_cast<const char*>(bytes->data()),
                                        bytes->size());
            load->scene_ = Build(load->name_, text, load->additive_);
        }
        load->progress_ = 1.0f;
        load->done_ = true;
    }
    std::erase_if(pending_, [](const auto& l) { return l->done_; });
}

}  // namespace cadence
