/*
 * Remembers the raw targets of a component's handles and, once its id has changed, makes new
 * handles to those still in the instance. Both passes go through the caller's `each`, which must
 * visit the same handles in the same order, since targets are matched by position.
 */
#include "screens/core/PooledReferences.h"

#include <unordered_set>

#include "platform/ObjectPool.h"

namespace cadence {
namespace {

const GameObject& InstanceRoot(const GameObject& object) {
    const GameObject* at = &object;
    // Climbs to the nearest object with a PooledObject, or to the topmost parent if there is none.
    while (!at->GetComponent<PooledObject>() && at->parent())
        at = at->parent();
    return *at;
}

void Collect(const GameObject& object, std::unordered_set<const GameObject*>& out) {
    // An object being destroyed is left out together with its whole subtree.
    if (object.isDestroying()) return;
    out.insert(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        Collect(*object.child(i), out);
}

}  // namespace

void PooledReferences::Save(const Component& owner, const Each& each) {
    savedAs_ = owner.id();
    targets_.clear();
    // Dead handles are stored as null to keep later positions aligned.
    each([this](Handle<GameObject>& handle) { targets_.push_back(handle.Get()); });
}

void PooledReferences::Restore(const Component& owner, const Each& each) {
    if (!savedAs_ || owner.id() == savedAs_) return;
    // Cleared so that one Save is restored at most once.
    savedAs_ = {};
    // Only addresses found in the live instance are used: a target destroyed meanwhile is
    // never touched.
    std::unordered_set<const GameObject*> alive;
    Collect(InstanceRoot(owner.gameObject()), alive);
    std::size_t i = 0;
    each([&](Handle<GameObject>& handle) {
        if (i < targets_.size() && alive.contains(targets_[i]))
            handle = Handle<GameObject>(const_cast<GameObject*>(targets_[i]));
        // Advances for skipped targets too; otherwise every later handle would get its neighbour's
        // target.
        ++i;
    });
}

}  // namespace cadence
