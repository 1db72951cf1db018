#pragma once

#include <optional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/ui/PointerHandlers.h"

namespace cadence {

class ScrollRect;

// Two nested vertical scroll views moved by one drag: the outer `parent` until its bottom
// is reached, then the inner `child`; pulling back down, the child until its top, then the
// parent again. The component takes the drag and passes it to the view in charge, which
// ends its drag when it hands over and the other begins one with the same event.
class ScrollerSwitcher : public Component,
                         public InitializePotentialDragHandler,
                         public BeginDragHandler,
                         public DragHandler,
                         public EndDragHandler {
public:
    Handle<GameObject> parent;
    Handle<GameObject> child;

    // The view that receives the drag now (the parent at first).
    ScrollRect* active() const;

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    // Ends the drag on `from` (stopped, and pinned at `pin` if given) and begins it on `to`.
    void HandOver(ScrollRect& from, ScrollRect& to, PointerEventData& event,
                  std::optional<float> pin = std::nullopt);

    bool childActive_ = false;
};

}  // namespace cadence
