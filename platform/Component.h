#pragma once

#include <cstddef>

#include "platform/Object.h"

namespace cadence {

class GameObject;
class Transform;

// Behaviour attached to a scene object. The engine calls the hooks below; derived classes
// override the ones they need. Order for one object:
//   Init (once, when added) -> OnEnable (each time it becomes active and enabled)
//   -> Start (once, before its first Update) -> Update / LateUpdate (every frame while
//   active and enabled) -> OnDisable -> OnDestroy (once).
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // True while the hooks OnEnable..OnDisable bracket: enabled and its object active.
    bool isActiveAndEnabled() const { return live_; }
    bool isBeingDestroyed() const override;

protected:
    virtual void Init() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    virtual void LateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Creation and destruction entry points; bases such as MonoSingleton wrap them to add
    // their own bookkeeping around the hooks.
    virtual void Created() { Init(); }
    virtual void Destroyed() { OnDestroy(); }

private:
    friend class GameObject;
    friend class World;

    // Brings the OnEnable/OnDisable state in line with enabled_ and the object's activity.
    void Refresh();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;  // OnDestroy has run
    std::size_t updateSlot_ = 0;
};

}  // namespace cadence
