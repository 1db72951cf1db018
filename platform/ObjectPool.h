#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/CurrentInstance.h"
#include "platform/FormerIds.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// Marks an object as pool-made, remembers its template and how the template built it.
class PooledObject final : public Component {
public:
    const std::string& templatePath() const { return templatePath_; }

private:
    friend class ObjectPool;
    struct ObjectState {
        Handle<GameObject> object;
        bool activeSelf;
    };
    struct ComponentState {
        Handle<Component> component;
        bool enabled;
    };
    std::string templatePath_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::vector<ObjectState> objects_;
    std::vector<ComponentState> components_;
    bool parked_ = false;
};

// Instances of templates kept for reuse. Each hand-out is a new life of the instance that
// behaves like its first one:
//
//   Spawn (new or reused)  the root gets the template's local transform, every object its
//                          template activity and every component its template enabled flag;
//                          then OnEnable runs through the tree, and Start before the first
//                          Update of the life. Init runs only once, when the instance is built.
//   Recycle                OnDisable runs through the tree; then the life ends: the objects and
//                          components get fresh ids, so handles taken during the life no longer
//                          reach them, and everything they registered under their ids (message
//                          listeners, routines, tweens, delayed sends) is dropped unheard. A
//                          parked instance receives nothing. No hook runs while it is parked.
//   destruction            OnDestroy, once, when the pool or its scene goes.
//
// Handles inside the instance are the exception: every handle held by a registered field
// (ComponentRegistry) of a component of the instance that names an object of the same
// instance is pointed at that object's new id as the life ends, so a screen's or a row's
// references to its own widgets work in every life. Handles in those fields to anything
// outside the instance, or to an object destroyed meanwhile, are left as they are.
//
// So a component that listens from OnEnable or Start hears messages in every life and none
// while parked. Fields of its own that a life changes are the component's to reset (in
// OnEnable or OnDisable); a child or component added at run time stays across lives.
class ObjectPool : public CurrentInstance<ObjectPool> {
public:
    ObjectPool() = default;

    // An active instance under parent (or at the top of the active scene). Nullptr, with an
    // error, when the template cannot be built or parent refuses a new child right now (its
    // children are being walked); a reused instance then stays parked.
    GameObject* Spawn(std::string_view templatePath, GameObject* parent);
    // Parks an instance for reuse; one that did not come from the pool is destroyed, and one
    // that is parked already is left alone.
    void Recycle(GameObject* object);
    // Builds instances ahead of time so the first spawns do not stall a frame.
    void Prewarm(std::string_view templatePath, std::size_t count);

    std::size_t idleCount(std::string_view templatePath) const;

private:
    GameObject* Holder();
    GameObject* Build(std::string_view templatePath, GameObject* parent);
    static void Remember(PooledObject& member, GameObject& object);
    void EndLife(PooledObject& member);
    void RenewHandles(GameObject& object,
                      const std::function<void(Handle<GameObject>&)>& renew) const;
    void Park(GameObject& object, PooledObject& member);

    Handle<GameObject> holder_;
    FormerIds formerIds_;
    std::unordered_map<std::string, std::vector<Handle<GameObject>>> idle_;
};

}  // namespace cadence
