#pragma once

#include <utility>
#include <vector>

#include "platform/Object.h"

namespace cadence {

class Component;
class GameObject;

// The ids the live parts of a pooled instance have in the life that is ending. Once the
// parts have new ids, a handle inside the instance that named one of them is pointed at it
// again; a handle to anything else (outside the instance, or gone) is left as it is.
class FormerIds {
public:
    // Notes the ids of root and everything below it, forgetting those noted before (the
    // storage is kept, as lives end often).
    void Note(const GameObject& root);

    // Once the parts have their new ids. A new id never equals a former one, so a handle
    // renewed twice (a field registered under two names) stays right.
    void Renew(Handle<GameObject>& handle) const;
    void Renew(Handle<Component>& handle) const;

private:
    template <class T>
    using Table = std::vector<std::pair<ObjectId, T*>>;

    void Collect(const GameObject& object);
    template <class T>
    static T* Find(const Table<T>& table, ObjectId id);

    Table<GameObject> objects_;
    Table<Component> components_;
};

}  // namespace cadence
