/*
 * Builds the copy on enable and destroys it on disable, so each enabling starts from a fresh one.
 */
#include "gameplay/effects/ActiveClone.h"

#include "platform/GameObject.h"
#include "platform/Templates.h"

namespace cadence {

void ActiveClone::OnEnable() {
    GameObject* copy = Templates::Instantiate(obj, isSetParent ? &gameObject() : nullptr);
    if (!copy) return;
    // "a/b" gives "b"; with no slash, npos + 1 wraps to 0 and the whole path is the name.
    copy->SetName(obj.substr(obj.find_last_of('/') + 1));
    Transform& t = copy->transform();
    if (isSetParent && isSetParentPos) {
        // Sets the position only; the other branch resets the whole local pose.
        t.SetPosition(transform().position());
    } else if (isSetParent) {
        t.SetLocalPosition(glm::vec3(0.0f));
        t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(glm::vec3(1.0f));
    }
    copy_ = copy;
}

void ActiveClone::OnDisable() {
    // The handle is empty when the copy was never built or is already gone.
    if (GameObject* copy = copy_.Get()) GameObject::Destroy(copy);
    copy_.Reset();
}

}  // namespace cadence
