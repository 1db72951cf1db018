/*
 * Looks up objects by path among a scene's roots; the destructor is defined here because
 * destroying the roots needs the complete GameObject type.
 */
#include "platform/Scene.h"

#include "platform/GameObject.h"

namespace cadence {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->name() != head || root->isDestroying()) continue;
        if (slash == std::string_view::npos) return root.get();
        // For "A/b/c" this searches root "A" for "b/c". Roots may share a name, so a miss moves on
        // to the next one.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace cadence
