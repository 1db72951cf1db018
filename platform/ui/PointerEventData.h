#pragma once

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace cadence {

// One pointer as the UI's handlers see it. Positions are screen pixels with the origin at
// the lower left (as Input gives them).
struct PointerEventData {
    // 0: the primary pointer (left mouse button or first finger).
    int pointerId = 0;
    glm::vec2 position{0.0f};
    // Movement since the last event of this pointer.
    glm::vec2 delta{0.0f};
    // Where the current press went down.
    glm::vec2 pressPosition{0.0f};
    // Wheel movement of this frame (scroll events).
    glm::vec2 scrollDelta{0.0f};
    // The press moved past the drag threshold and a drag handler took it.
    bool dragging = false;
    // The press still counts as a tap: no drag started.
    bool eligibleForClick = false;
    // The topmost widget under the pointer now / when the press went down.
    Handle<GameObject> hovered;
    Handle<GameObject> pressRaycast;
    // Who receives the press's down/up, click, and drag events.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerClick;
    Handle<GameObject> pointerDrag;
};

}  // namespace cadence
