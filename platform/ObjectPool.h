#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/CurrentInstance.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// Marks an object as pool-made and remembers its template.
class PooledObject final : public Component {
public:
    const std::string& templatePath() const { return templatePath_; }

private:
    friend class ObjectPool;
    std::string templatePath_;
};

// Instances of templates kept for reuse. Spawn hands out an active instance under a parent;
// Recycle deactivates it (OnDisable runs) and parks it. A reused instance gets fresh ids, so
// handles taken to its previous life no longer reach it.
class ObjectPool : public CurrentInstance<ObjectPool> {
public:
    ObjectPool() = default;

    // Nullptr (and an error) when the template cannot be built.
    GameObject* Spawn(std::string_view templatePath, GameObject* parent);
    void Recycle(GameObject* object);
    // Builds instances ahead of time so the first spawns do not stall a frame.
    void Prewarm(std::string_view templatePath, std::size_t count);

    std::size_t idleCount(std::string_view templatePath) const;

private:
    GameObject* Holder();
    GameObject* Build(std::string_view templatePath, GameObject* parent);

    Handle<GameObject> holder_;
    std::unordered_map<std::string, std::vector<Handle<GameObject>>> idle_;
};

}  // namespace cadence
