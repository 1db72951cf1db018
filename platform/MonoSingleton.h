#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeName.h"
#include "platform/World.h"

namespace cadence {

// Base of managers that live as scene objects. Instance() adopts the first T found in the
// loaded scenes or creates a persistent object for it; a second T created later removes
// itself. Init() runs at most once per type in the process, even if the first instance is
// destroyed and replaced. Main thread only.
template <class T>
class MonoSingleton : public Component {
public:
    static T* Instance() {
        if (!_instance) {
            _instance = World::Current().FindObjectOfType<T>(true);
            if (!_instance) {
                GameObject* object = GameObject::Create(TypeName<T>() + "(Singleton) ");
                World::Current().DontDestroyOnLoad(object);
                // Attaching runs Created(), which registers the new component as _instance.
                object->AddComponent<T>();
                Log::Info("[Singleton] An instance of " + TypeName<T>() +
                          " is needed in the scene, so '" + object->name() +
                          "'was created with DontDestroyOnLoad.");
            } else {
                Log::Info("[Singleton] Using instance already created: " +
                          _instance->gameObject().name());
            }
        }
        // Init has run by now: every instance sets itself up in Created() when attached.
        return _instance;
    }

    static bool HasInstance() { return _instance != nullptr; }

protected:
    // Managers set themselves up here; called once per type per process.
    void Init() override {}

private:
    void Created() final {
        if (!_instance) {
            _instance = static_cast<T*>(this);
        } else if (_instance != this) {
            Log::Error("Another instance of " + TypeName<T>() +
                       " is already exist! Destroying self...");
            GameObject::Destroy(this);
            return;
        }
        if (!_isInitialized) {
            if (!gameObject().parent()) World::Current().DontDestroyOnLoad(&gameObject());
            _isInitialized = true;
            Init();
        }
    }

    void Destroyed() final {
        OnDestroy();
        if (_instance == this) _instance = nullptr;
    }

    static inline T* _instance = nullptr;
    static inline bool _isInitialized = false;
};

}  // namespace cadence
