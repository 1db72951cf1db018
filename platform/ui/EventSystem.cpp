/*
 * Turns the pointer state of each frame into events for UI objects. Process raycasts once, then
 * runs hover, press, move and release in that order, so a press and release within one frame are
 * both handled. Press records in the shared pointer data which objects will get the up, click and
 * drag events; Move and Release work from that record, not from what is under the pointer later.
 * Events go to the nearest ancestor that handles them, except enter and exit, which are offered to
 * each object along the parent chain.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace cadence {
namespace {

template <class H>
bool Handles(const GameObject& object) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (dynamic_cast<H*>(object.component(i)) && object.component(i)->isActiveAndEnabled())
            return true;
    return false;
}

// The first object from `from` up through its parents that handles H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled H of `target`. The list is taken first: a handler may add or remove
// components, or deactivate the object.
template <class H, class Call>
void Send(GameObject* target, Call call) {
    if (!target) return;
    std::vector<Handle<Component>> handlers;
    for (std::size_t i = 0; i < target->componentCount(); ++i)
        if (dynamic_cast<H*>(target->component(i))) handlers.emplace_back(target->component(i));
    // Checked again before each call, because an earlier handler may have removed or disabled this
    // one.
    for (const Handle<Component>& h : handlers)
        if (Component* c = h.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
}

bool InChain(const GameObject* object, const GameObject* leaf) {
    for (const GameObject* o = leaf; o; o = o->parent())
        if (o == object) return true;
    return false;
}

}  // namespace

const std::vector<Canvas*>& EventSystem::canvases() const {
    return Canvas::Enabled();
}

GameObject* EventSystem::Raycast(glm::vec2 screen) {
    const std::vector<Canvas*>& order = canvases();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* hit = nullptr;
        WalkCanvas(
            **it,
            [&](const UiNode& node) {
                if (!node.blocksRaycasts || (node.clip && !node.clip->Contains(screen))) return;
                // No early exit: the walk runs in drawing order, so a later hit overwrites an
                // earlier one and the topmost widget remains.
                for (const Graphic* g : node.parts.graphics) {
                    if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
                    const glm::vec2 local = TransformPoint(glm::inverse(node.toScreen), screen);
                    if (g->HitTest(local, node.rect)) hit = &node.object;
                }
            },
            [](const UiNode&) {});
        // A hit here hides the canvases with a lower order.
        if (hit) return hit;
    }
    return nullptr;
}

void EventSystem::Process() {
    const bool down = Input::pointerDown(PointerLayer::Ui);
    const bool up = Input::pointerUp(PointerLayer::Ui);
    const bool held = Input::pointerHeld(PointerLayer::Ui);
    const glm::vec2 at = Input::pointerPosition();
    // Has to be computed before the stored position is overwritten.
    pointer_.delta = at - pointer_.position;
    pointer_.position = at;
    pointer_.scrollDelta = Input::scrollDelta();
    if (canvases().empty()) return;
    GameObject* hit = Raycast(at);
    Hover(hit);
    if (down) Press(hit);
    if (held && held_) Move();
    if (up && held_) Release(hit);
    if (pointer_.scrollDelta != glm::vec2(0.0f))
        Send<ScrollHandler>(FindHandler<ScrollHandler>(hit),
                            [&](ScrollHandler& h) { h.OnScroll(pointer_); });
}

void EventSystem::Hover(GameObject* hit) {
    GameObject* was = pointer_.hovered.Get();
    if (was == hit) return;
    pointer_.hovered = hit;
    // Objects in both chains get neither exit nor enter: moving from a button's label to its icon
    // leaves the button hovered.
    for (GameObject* o = was; o; o = o->parent())
        if (!InChain(o, hit))
            Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(pointer_); });
    for (GameObject* o = hit; o; o = o->parent())
        if (!InChain(o, was))
            Send<PointerEnterHandler>(o,
                                      [&](PointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
}

void EventSystem::Press(GameObject* hit) {
    held_ = true;
    pointer_.pressPosition = pointer_.position;
    // Clears the jump from wherever the pointer was before, so that it does not count as dragging.
    pointer_.delta = glm::vec2(0.0f);
    pointer_.dragging = false;
    pointer_.eligibleForClick = true;
    pointer_.pressRaycast = hit;
    GameObject* down = FindHandler<PointerDownHandler>(hit);
    GameObject* click = FindHandler<PointerClickHandler>(hit);
    // Without a down handler the click handler's object stands in as the pressed one, so it can
    // still receive the up event.
    pointer_.pointerPress = down ? down : click;
    pointer_.pointerClick = click;
    pointer_.pointerDrag = FindHandler<DragHandler>(hit);
    // A press that hits nothing is not claimed and stays available to other layers.
    if (hit) Input::TakePointer(PointerLayer::Ui);
    Send<InitializePotentialDragHandler>(
        pointer_.pointerDrag.Get(),
        [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
    Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(pointer_); });
}

void EventSystem::Move() {
    GameObject* drag = pointer_.pointerDrag.Get();
    if (!drag) return;
    // At the default threshold of 10, a press at (100, 100) starts dragging at (106, 108), exactly
    // 10 pixels away. From then on the press can no longer click.
    if (!pointer_.dragging &&
        glm::distance(pointer_.position, pointer_.pressPosition) >= dragThreshold) {
        pointer_.dragging = true;
        pointer_.eligibleForClick = false;
        Send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(pointer_); });
        // A drag of something else (the list under a button) ends the button's press.
        if (GameObject* press = pointer_.pointerPress.Get(); press && press != drag) {
            Send<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
            // Cleared so that Release does not send a second up event.
            pointer_.pointerPress.Reset();
        }
    }
    // The drag target is read from its handle again, since a begin handler may have destroyed it.
    if (pointer_.dragging && pointer_.delta != glm::vec2(0.0f))
        Send<DragHandler>(pointer_.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release(GameObject* hit) {
    held_ = false;
    Send<PointerUpHandler>(pointer_.pointerPress.Get(),
                           [&](PointerUpHandler& h) { h.OnPointerUp(pointer_); });
    GameObject* click = pointer_.pointerClick.Get();
    // The click needs the release to resolve to the same handler as the press; the exact widget
    // hit may differ, such as another child of the button.
    if (pointer_.eligibleForClick && click && click == FindHandler<PointerClickHandler>(hit))
        Send<PointerClickHandler>(click,
                                  [&](PointerClickHandler& h) { h.OnPointerClick(pointer_); });
    if (pointer_.dragging)
        Send<EndDragHandler>(pointer_.pointerDrag.Get(),
                             [&](EndDragHandler& h) { h.OnEndDrag(pointer_); });
    // Reset only after the handlers have run, so they still see the state of the gesture they are
    // ending.
    pointer_.dragging = false;
    pointer_.eligibleForClick = false;
    pointer_.pointerPress.Reset();
    pointer_.pointerClick.Reset();
    pointer_.pointerDrag.Reset();
}

}  // namespace cadence
