#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// Sizes its widget to follow another one (a bubble around a text): the target's size plus
// `left` + `right` across and `top` + `bottom` down, each time the target's size changes;
// then lays out `layout` again, if set, so the row beside it moves along.
class UGUISizeAutoChange : public Component {
public:
    Handle<GameObject> target;
    float top = 0;
    float bottom = 0;
    float left = 0;
    float right = 0;
    Handle<GameObject> layout;

protected:
    void OnEnable() override;
    void LateUpdate(float dt) override;

private:
    glm::vec2 followed_{-1.0f};
};

}  // namespace cadence
