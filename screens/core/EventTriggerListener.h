#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiAction.h"

namespace cadence {

// Pointer callbacks of one widget, added on demand with Get(). Each slot holds any number of
// callbacks: a caller may replace what is there (RemoveAllListeners first) or add beside it.
// A press calls onPress(true) before onPointerDown, a release onPress(false) before
// onPointerUp. It takes no drags, so a button inside a scroll view still lets it scroll.
class EventTriggerListener : public Component,
                             public PointerClickHandler,
                             public PointerDownHandler,
                             public PointerUpHandler,
                             public PointerEnterHandler,
                             public PointerExitHandler,
                             public ScrollHandler {
public:
    UiAction<GameObject*> onEnable;
    UiAction<PointerEventData&> onPointerClick;
    UiAction<PointerEventData&> onPointerDown;
    UiAction<PointerEventData&> onPointerUp;
    UiAction<PointerEventData&> onPointerEnter;
    UiAction<PointerEventData&> onPointerExit;
    UiAction<PointerEventData&> onScroll;
    UiAction<bool> onPress;

    // The listener on `obj`, added when it has none.
    static EventTriggerListener* Get(GameObject& obj);

    void OnPointerClick(PointerEventData& event) override { onPointerClick.Invoke(event); }
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override { onPointerEnter.Invoke(event); }
    void OnPointerExit(PointerEventData& event) override { onPointerExit.Invoke(event); }
    void OnScroll(PointerEventData& event) override { onScroll.Invoke(event); }

protected:
    void OnEnable() override { onEnable.Invoke(&gameObject()); }
};

}  // namespace cadence
