#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/CurrentInstance.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Scene.h"

namespace cadence {

// All loaded scenes and the per-frame dispatch of component hooks. There is one World at a
// time (the engine's); scene objects reach it through World::Current().
class World : public CurrentInstance<World> {
public:
    World();
    ~World();

    // A new empty scene, loaded alongside the others.
    Scene& AddScene(std::string name);
    Scene* FindScene(std::string_view name) const;
    Scene& activeScene() const { return *active_; }
    void SetActiveScene(Scene& scene);
    // Scene of objects that survive scene switches.
    Scene& persistentScene() const { return *persistent_; }
    // Moves a top-level object (with its subtree) to the persistent scene.
    void DontDestroyOnLoad(GameObject* object);
    // Destroys the scene's objects and removes it at the end of the frame.
    void UnloadScene(Scene& scene);
    // Unloads every scene but the persistent one and `keep` at the end of the frame.
    void UnloadAllScenes(const Scene* keep = nullptr);
    std::size_t sceneCount() const { return scenes_.size(); }
    Scene& scene(std::size_t i) const { return *scenes_[i]; }

    GameObject* Find(std::string_view path) const;
    // First live component of type T in any loaded scene, persistent objects first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& scene : scenes_)
            for (std::size_t i = 0; i < scene->rootCount(); ++i)
                if (T* found = scene->root(i)->GetComponentInChildren<T>(includeInactive))
                    return found;
        return nullptr;
    }

    // Frame phases, called by the engine's loop.
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    // Carries out the destruction and unloading requested during the frame.
    void FlushDestroyed();

    std::size_t liveComponentCount() const { return liveCount_; }

private:
    friend class GameObject;
    friend class Component;

    void Enlist(Component* component);
    void Delist(Component* component);
    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    void Compact();
    void DestroyScene(Scene& scene);

    std::vector<std::unique_ptr<Scene>> scenes_;  // [0] is the persistent scene
    Scene* persistent_ = nullptr;
    Scene* active_ = nullptr;

    // Components between OnEnable and OnDisable, in the order they were enabled; a disabled
    // one leaves a hole until the next compaction so walks can go on safely.
    std::vector<Component*> live_;
    std::size_t liveCount_ = 0;
    bool hasHoles_ = false;
    std::vector<Handle<Component>> pendingStart_;
    std::vector<Handle<Component>> startBatch_;
    std::vector<Handle<GameObject>> destroyQueue_;
    std::vector<Handle<Component>> componentDestroyQueue_;
    std::vector<Scene*> unloadQueue_;
};

}  // namespace cadence
