/*
 * Forwards eight pointer and drag events of a widget to callback slots. The event system calls an
 * override, which invokes the slot of the matching name with this component's object and the
 * event. No state is kept between events, and nothing is filtered on the way.
 */
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiAction.h"

namespace cadence {

// Pointer and drag callbacks of one widget, each given the widget's object and the event;
// added on demand with Get(). Unlike EventTriggerListener it takes drags itself.
class UIEventTriggerListener : public Component,
                               public PointerClickHandler,
                               public PointerDownHandler,
                               public PointerUpHandler,
                               public PointerEnterHandler,
                               public PointerExitHandler,
                               public BeginDragHandler,
                               public DragHandler,
                               public EndDragHandler {
public:
    using Slot = UiAction<GameObject*, PointerEventData&>;

    Slot onClick;
    Slot onPointerDown;
    Slot onPointerUp;
    Slot onPointerEnter;
    Slot onPointerExit;
    Slot onBeginDrag;
    Slot onDrag;
    Slot onEndDrag;

    // The listener belongs to `obj`; callers get a plain pointer that is valid only while the
    // component exists.
    static UIEventTriggerListener* Get(GameObject& obj);

    // The event goes on by reference, so a change made by a callback is seen by the code that sent
    // it.
    void OnPointerClick(PointerEventData& event) override { onClick.Invoke(&gameObject(), event); }
    void OnPointerDown(PointerEventData& event) override {
        onPointerDown.Invoke(&gameObject(), event);
    }
    void OnPointerUp(PointerEventData& event) override { onPointerUp.Invoke(&gameObject(), event); }
    void OnPointerEnter(PointerEventData& event) override {
        onPointerEnter.Invoke(&gameObject(), event);
    }
    void OnPointerExit(PointerEventData& event) override {
        onPointerExit.Invoke(&gameObject(), event);
    }
    void OnBeginDrag(PointerEventData& event) override { onBeginDrag.Invoke(&gameObject(), event); }
    // No start point is recorded here; a callback that needs one has to note it in onBeginDrag.
    void OnDrag(PointerEventData& event) override { onDrag.Invoke(&gameObject(), event); }
    void OnEndDrag(PointerEventData& event) override { onEndDrag.Invoke(&gameObject(), event); }
};

}  // namespace cadence
