#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// Stretches its object along z to span from one sibling to another (a long road between its
// two ends), centred between them, `padding` longer in all. Runs after the frame's updates,
// so ends moved by game code are followed in the same frame.
class StretchBetween : public Component {
public:
    Handle<GameObject> from;
    Handle<GameObject> to;
    float padding = 0;

protected:
    void LateUpdate(float dt) override;
};

}  // namespace cadence
