#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace cadence {

// Keeps `target` hidden from creation and shows it `delay` seconds (game time) after this
// component starts, so a part of a screen appears after the screen's own animation.
class DelayEnableAnim : public Component {
public:
    float delay = 0;
    Handle<GameObject> target;

    void FinishAction();

protected:
    void Init() override;
    void Start() override;
};

}  // namespace cadence
