/*
 * Keeps two tables, objects and components, that map an id to the part that held it, so handles
 * can be repointed after the ids change. Note must run while the old ids are still in force; Renew
 * then searches by the handle's stored id.
 */
#include "platform/FormerIds.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace cadence {
namespace {

// Orders by index, then generation: (3, 9) comes before (4, 1), and (4, 1) before (4, 2). Sorting
// and searching must share this order.
bool Before(ObjectId a, ObjectId b) {
    return a.index != b.index ? a.index < b.index : a.generation < b.generation;
}

template <class T>
void SortById(std::vector<std::pair<ObjectId, T*>>& table) {
    std::sort(table.begin(), table.end(),
              [](const auto& a, const auto& b) { return Before(a.first, b.first); });
}

}  // namespace

void FormerIds::Note(const GameObject& root) {
    objects_.clear();
    components_.clear();
    Collect(root);
    SortById(objects_);
    SortById(components_);
}

void FormerIds::Collect(const GameObject& object) {
    // Parts on their way out keep no reference alive into the next life.
    if (object.isDestroying()) return;
    objects_.emplace_back(object.id(), const_cast<GameObject*>(&object));
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        Component* component = object.component(i);
        if (!component->isBeingDestroyed()) components_.emplace_back(component->id(), component);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i));
}

// Binary search yields the first entry not before id, which may be a different id, hence the
// equality check.
template <class T>
T* FormerIds::Find(const Table<T>& table, ObjectId id) {
    const auto it =
        std::lower_bound(table.begin(), table.end(), id,
                         [](const auto& entry, ObjectId key) { return Before(entry.first, key); });
    return it != table.end() && it->first == id ? it->second : nullptr;
}

void FormerIds::Renew(Handle<GameObject>& handle) const {
    if (GameObject* part = Find(objects_, handle.id())) handle = part;
}

void FormerIds::Renew(Handle<Component>& handle) const {
    if (Component* part = Find(components_, handle.id())) handle = part;
}

}  // namespace cadence
