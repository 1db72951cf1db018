#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace cadence {

class Scene;

// A node of the scene tree: a name, an active flag, a transform, a layer and tag, children
// and components. Objects are owned by their parent or, at the top, by their scene; game code
// keeps raw pointers only within a frame and Handle<GameObject> across frames.
class GameObject final : public Object {
public:
    // A new active object under parent, or at the top of the active scene when parent is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // A new active top-level object of a given scene.
    static GameObject* CreateRoot(std::string name, Scene& scene);
    // Requests destruction at the end of the frame (hooks run then, not now).
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Searches every loaded scene by slash path from the top ("EndRoad/model/Coin").
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/OnDisable through the subtree, in tree order, before returning.
    void SetActive(bool active);
    bool isDestroying() const { return destroying_; }
    bool isBeingDestroyed() const override { return destroying_; }

    Scene& scene() const { return *scene_; }
    GameObject* parent() const { return parent_; }
    // Moves this object under newParent (or to the top of its scene). Refused, with an
    // error, while either the old or the new parent is walking its children (a hook of one of
    // them is running), or when newParent lies below this object. The top level of a scene is
    // never walked by hooks, so leaving or joining it is not refused for that.
    bool SetParent(GameObject* newParent, bool worldPositionStays = false);
    std::size_t childCount() const { return children_.size(); }
    // Position among the parent's children (or the scene's top-level objects); later ones
    // draw over earlier ones in the UI. Moving is refused, with an error, while the parent
    // walks its children; an index past the end means the last place.
    std::size_t siblingIndex() const;
    bool SetSiblingIndex(std::size_t index);
    GameObject* child(std::size_t i) const { return children_[i].get(); }
    // Child by slash path relative to this object ("model/Box/GameOver").
    GameObject* FindChild(std::string_view path) const;
    // First descendant with this name, depth first.
    GameObject* FindDescendant(std::string_view name) const;
    std::string Path() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_)
                out.push_back(typed);
        for (const auto& child : children_)
            child->GetComponentsInChildren(out, includeInactive);
    }
    std::size_t componentCount() const { return components_.size(); }
    // Changes whenever a component is added or removed, so lookups can be cached.
    std::uint32_t componentsVersion() const { return componentsVersion_; }
    Component* component(std::size_t i) const { return components_[i].get(); }

private:
    friend class World;
    friend class Scene;
    friend class ObjectPool;

    // Ends a pooled life: fresh ids for this object, its components and everything below it
    // (see Object::Reissue), and Start due again in the next life.
    void EndLife();

    GameObject(std::string name, Scene& scene);

    void Attach(std::unique_ptr<Component> component);
    void PropagateActive(bool parentActive);
    std::unique_ptr<GameObject> Detach(GameObject* child);
    void MarkDestroying();
    void RunDestroyHooks();
    void DestroyComponentsMarked();
    void MoveToScene(Scene& scene);

    std::string name_;
    Transform transform_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int walking_ = 0;  // > 0 while a hook walk iterates children_ or components_
    std::uint32_t componentsVersion_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
};

}  // namespace cadence
