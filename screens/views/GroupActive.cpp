#include "screens/views/GroupActive.h"

namespace cadence {
namespace {

void SetAllActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const Handle<GameObject>& object : objects)
        if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

PooledReferences::Each GroupActive::References() {
    return [this](const auto& visit) {
        for (auto* group : {&sceneObjects, &unSceneObjects})
            for (Handle<GameObject>& object : *group)
                visit(object);
    };
}

void GroupActive::OnEnable() {
    references_.Restore(*this, References());
    Apply(true);
}

void GroupActive::OnDisable() {
    Apply(false);
    references_.Save(*this, References());
}

void GroupActive::Apply(bool enabled) const {
    SetAllActive(sceneObjects, enabled);
    SetAllActive(unSceneObjects, !enabled);
}

}  // namespace cadence
