#include "platform/ObjectPool.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/World.h"

namespace cadence {

GameObject* ObjectPool::Holder() {
    if (GameObject* holder = holder_.Get()) return holder;
    // Parked instances live in an inactive persistent object, out of every scene's way.
    GameObject* holder = GameObject::CreateRoot("ObjectPool", World::Current().persistentScene());
    holder->SetActive(false);
    holder_ = holder;
    return holder;
}

GameObject* ObjectPool::Build(std::string_view templatePath, GameObject* parent) {
    GameObject* object = Templates::Instantiate(templatePath, parent);
    if (!object) return nullptr;
    object->AddComponent<PooledObject>()->templatePath_ = std::string(templatePath);
    return object;
}

GameObject* ObjectPool::Spawn(std::string_view templatePath, GameObject* parent) {
    auto it = idle_.find(std::string(templatePath));
    if (it != idle_.end()) {
        auto& idle = it->second;
        while (!idle.empty()) {
            GameObject* object = idle.back().Get();
            idle.pop_back();
            if (!object || object->isDestroying()) continue;
            object->ReissueTree();
            object->SetParent(parent);
            object->SetActive(true);
            return object;
        }
    }
    GameObject* object = Build(templatePath, parent);
    if (object) object->SetActive(true);
    return object;
}

void ObjectPool::Recycle(GameObject* object) {
    if (!object || object->isDestroying()) return;
    auto* member = object->GetComponent<PooledObject>();
    if (!member) {
        Log::Error("ObjectPool: " + object->Path() + " did not come from the pool; destroyed");
        GameObject::Destroy(object);
        return;
    }
    object->SetActive(false);
    if (!object->SetParent(Holder())) {
        GameObject::Destroy(object);
        return;
    }
    idle_[member->templatePath()].emplace_back(object);
}

void ObjectPool::Prewarm(std::string_view templatePath, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* object = Build(templatePath, Holder());
        if (!object) return;
        object->SetActive(false);
        idle_[std::string(templatePath)].emplace_back(object);
    }
}

std::size_t ObjectPool::idleCount(std::string_view templatePath) const {
    auto it = idle_.find(std::string(templatePath));
    if (it == idle_.end()) return 0;
    std::size_t n = 0;
    for (const auto& h : it->second)
        n += h ? 1 : 0;
    return n;
}

}  // namespace cadence
