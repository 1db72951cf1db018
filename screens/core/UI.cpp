/*
 * Turns the engine's activation callbacks into the screen hooks: the first enable runs Init and
 * then Show, later ones only Show, and each disable runs Hide.
 */
#include "screens/core/UI.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "screens/core/ParamList.h"

namespace cadence {

void UI::Created() {
    isShow = false;
}

void UI::OnEnable() {
    // Init waits for the first activation, when every component of the template is there.
    if (!initialized_) {
        initialized_ = true;
        paramList = gameObject().GetComponent<ParamList>();
        Init();
    }
    Show();
    // Set after the hook, so isShow is still false while Show runs on a newly enabled screen.
    isShow = true;
}

void UI::OnDisable() {
    Hide();
    isShow = false;
}

Transform& UI::SetParent(GameObject* parent, int silderIndex) {
    gameObject().SetParent(parent, false);
    Transform& t = transform();
    // Local values are relative to the parent, so they are reset after the move.
    t.SetLocalScale(glm::vec3(1.0f));
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (silderIndex != 0) gameObject().SetSiblingIndex(silderIndex);
    return t;
}

}  // namespace cadence
