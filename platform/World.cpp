/*
 * Owns the scenes and drives their components through each frame. Enabling a component puts it in
 * live_ and, before its first Start, in pendingStart_; RunUpdate and RunLateUpdate walk live_ by
 * index. Destroying an object or unloading a scene only marks and queues it, so pointers stay
 * valid while the hooks of the frame run. FlushDestroyed then runs the destroy hooks, frees the
 * objects and removes the unloaded scenes, so it belongs after the update phases.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>

#include "platform/Log.h"

namespace cadence {
World::World() {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, "DontDestroyOnLoad", true)));
    persistent_ = scenes_.front().get();
    // activeScene() dereferences active_, so a scene has to be there as soon as the constructor
    // ends.
    active_ = &AddScene("Untitled");
}

World::~World() {
    // Run every remaining OnDisable/OnDestroy while the world is still whole.
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_)
            QueueDestroy(root.get());
    FlushDestroyed();
    scenes_.clear();
}

Scene& World::AddScene(std::string name) {
    scenes_.push_back(std::unique_ptr<Scene>(new Scene(*this, std::move(name), false)));
    return *scenes_.back();
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (!scene->persistent_ && !scene->unloading_ && scene->name_ == name) return scene.get();
    return nullptr;
}

void World::SetActiveScene(Scene& scene) {
    if (scene.persistent_ || scene.unloading_) {
        Log::Error("SetActiveScene: scene " + scene.name_ + " cannot be the active scene");
        return;
    }
    active_ = &scene;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->parent()) {
        Log::Error("DontDestroyOnLoad: " + object->Path() + " is not a top-level object");
        return;
    }
    if (object->scene_ == persistent_) return;
    auto& roots = object->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(),
                           [object](const auto& r) { return r.get() == object; });
    assert(it != roots.end());
    // The pointer is moved to the new list before its old entry is erased. Erasing first would
    // destroy the object.
    persistent_->roots_.push_back(std::move(*it));
    roots.erase(it);
    object->MoveToScene(*persistent_);
}

void World::UnloadScene(Scene& scene) {
    if (scene.persistent_ || scene.unloading_) return;
    // Set before anything else: it makes a second call return early and hides the scene from Find
    // and FindScene, although its objects live on until FlushDestroyed.
    scene.unloading_ = true;
    for (auto& root : scene.roots_)
        QueueDestroy(root.get());
    unloadQueue_.push_back(&scene);
    if (active_ == &scene) {
        // The newest other loaded scene takes over; an empty one is made if none is left.
        Scene* next = nullptr;
        // There is no break, so the last match wins. The scene being unloaded is already marked
        // and cannot be picked again.
        for (auto& s : scenes_)
            if (!s->persistent_ && !s->unloading_) next = s.get();
        active_ = next ? next : &AddScene("Untitled");
    }
}

void World::UnloadAllScenes(const Scene* keep) {
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (!scenes_[i]->persistent_ && scenes_[i].get() != keep) UnloadScene(*scenes_[i]);
}

GameObject* World::Find(std::string_view path) const {
    for (const auto& scene : scenes_) {
        if (scene->unloading_) continue;
        if (GameObject* found = scene->Find(path)) return found;
    }
    return nullptr;
}

void World::Enlist(Component* component) {
    // The component remembers its index, which lets Delist clear its entry without a search.
    component->updateSlot_ = live_.size();
    live_.push_back(component);
    ++liveCount_;
    if (!component->started_) pendingStart_.emplace_back(component);
}

void World::Delist(Component* component) {
    assert(live_[component->updateSlot_] == component);
    // The entry is cleared, not erased, because a hook may disable components during a walk;
    // erasing would shift later ones and make their updateSlot_ wrong.
    live_[component->updateSlot_] = nullptr;
    --liveCount_;
    hasHoles_ = true;
}

void World::RunUpdate(float dt) {
    // Starts first, for everything enabled since the last frame; components enabled by
    // these Starts or by Updates wait for the next frame.
    startBatch_.swap(pendingStart_);
    for (const auto& handle : startBatch_) {
        Component* c = handle.Get();
        // A component disabled and enabled again before its first Start is queued twice, and
        // started_ stops the second entry. One that is no longer live is dropped here, and Enlist
        // queues it again later.
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so that a Start which disables and re-enables its own component
        // does not queue it for another Start.
        c->started_ = true;
        c->Start();
    }
    startBatch_.clear();
    // The count is taken before the walk, so components enabled by an Update are not visited in
    // this one. Indexes are used because Enlist may reallocate live_.
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->Update(dt);
    }
}

void World::RunLateUpdate(float dt) {
    const std::size_t count = live_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = live_[i];
        if (c && c->started_) c->LateUpdate(dt);
    }
    if (hasHoles_) Compact();
}

void World::Compact() {
    std::size_t out = 0;
    // Keeps the order and works in place, since out never passes the entry being read. For example
    // A, null, B becomes A, B, and the slot of B changes from 2 to 1.
    for (Component* c : live_) {
        if (!c) continue;
        c->updateSlot_ = out;
        live_[out++] = c;
    }
    live_.resize(out);
    hasHoles_ = false;
}

void World::QueueDestroy(GameObject* object) {
    if (object->destroying_) return;
    object->MarkDestroying();
    destroyQueue_.emplace_back(object);
}

void World::QueueDestroy(Component* component) {
    if (component->destroyRequested_) return;
    component->destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void World::FlushDestroyed() {
    // Hooks may ask for more destruction; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Handle<Component>> components;
        // Swapped into a local list, because the hooks below may queue more components while this
        // one is being walked.
        components.swap(componentDestroyQueue_);
        for (const auto& handle : components) {
            Component* c = handle.Get();
            if (!c || c->destroyed_) continue;
            c->destroyed_ = true;
            c->Refresh();
            c->Destroyed();
            c->gameObject().DestroyComponentsMarked();
        }
        std::vector<Handle<GameObject>> objects;
        objects.swap(destroyQueue_);
        // The hooks of the whole batch run before the next loop frees its objects, so a hook can
        // still reach the other objects in the batch.
        for (const auto& handle : objects)
            if (GameObject* o = handle.Get()) o->RunDestroyHooks();
        for (const auto& handle : objects) {
            GameObject* o = handle.Get();
            if (!o) continue;  // went with a destroyed ancestor
            if (o->parent_) {
                o->parent_->Detach(o);
            } else {
                auto& roots = o->scene_->roots_;
                std::erase_if(roots, [o](const auto& r) { return r.get() == o; });
            }
        }
    }
    // Scenes go last: the loop above still uses scene_ and roots_ of the objects it removes.
    for (Scene* scene : unloadQueue_)
        DestroyScene(*scene);
    unloadQueue_.clear();
    if (hasHoles_) Compact();
}

void World::DestroyScene(Scene& scene) {
    std::erase_if(scenes_, [&scene](const auto& s) { return s.get() == &scene; });
}

}  // namespace cadence
