/*
 * Both enable events go through one helper with opposite flags, so the two groups swap together;
 * handles whose object is gone are skipped.
 */
#include "screens/views/GroupActive.h"

namespace cadence {
namespace {

void SetAllActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    for (const Handle<GameObject>& object : objects)
        if (GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void GroupActive::OnEnable() {
    Apply(true);
}

void GroupActive::OnDisable() {
    Apply(false);
}

void GroupActive::Apply(bool enabled) const {
    SetAllActive(sceneObjects, enabled);
    SetAllActive(unSceneObjects, !enabled);
}

}  // namespace cadence
