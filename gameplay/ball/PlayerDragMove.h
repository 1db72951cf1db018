#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// Moves the ball's carrier sideways by a finger offset, within the road's lateral range.
class PlayerDragMove : public Component {
public:
    float LRRang = 1.7f;  // lateral half-range
    glm::vec3 Pos{0.0f};

    // `offset` is a fraction of the screen width; a full swipe moves DragMoveSpeed units.
    void DragMove(float offset);
};

}  // namespace cadence
