#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// Keeps the template references of a component of a pooled instance (a screen, a list row)
// across its lives. Ending a pooled life gives every object of the instance a fresh id, so
// the handles its template filled in stop reaching their targets. Save() notes the targets
// when the component is disabled; Restore() points the handles at them again once a life
// has ended in between, for every target that is still part of the instance.
class PooledReferences {
public:
    using Each = std::function<void(const std::function<void(Handle<GameObject>&)>&)>;

    void Save(const Component& owner, const Each& each);
    // Cheap when no life ended since Save (the owner's id is unchanged).
    void Restore(const Component& owner, const Each& each);

private:
    ObjectId savedAs_;
    std::vector<const GameObject*> targets_;
};

}  // namespace cadence
