#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/CurrentInstance.h"
#include "platform/ui/PointerEventData.h"

namespace cadence {

class Canvas;
class GameObject;

// Routes the pointer to the UI. Every frame, after the back ends have fed Input, the engine
// calls Process: the pointer is hit-tested against the enabled canvases from the highest
// `sortingOrder` down (within one, the widget drawn last wins), and the handlers above the
// widget hit receive down, up, click, enter, exit, drag and scroll events. A press that
// goes down on a raycast target is the UI's (Input::TakePointer), so the world never sees
// it: a press on a button, a panel or an input blocker stays in the UI, one on empty screen
// (or on widgets with raycastTarget off) reaches the world and the ball's drag.
//
// An engine service.
class EventSystem : public CurrentInstance<EventSystem> {
public:
    // Movement in pixels before a press becomes a drag.
    float dragThreshold = 10.0f;

    // The enabled canvases, lowest sortingOrder first (drawing order).
    const std::vector<Canvas*>& canvases() const;

    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(glm::vec2 screen);
    // Handles this frame's pointer state from Input.
    void Process();
    // The primary pointer as the handlers last saw it.
    const PointerEventData& pointer() const { return pointer_; }
    // Whether the pointer is over a raycast target of the UI.
    bool IsPointerOverWidget() const { return pointer_.hovered.Get() != nullptr; }

private:
    friend class Engine;
    EventSystem() = default;

    void Hover(GameObject* hit);
    void Press(GameObject* hit);
    void Move();
    void Release(GameObject* hit);

    PointerEventData pointer_;
    bool held_ = false;
};

}  // namespace cadence
