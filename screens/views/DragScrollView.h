#pragma once

#include <functional>

#include "platform/ui/ScrollRect.h"

namespace cadence {

// A scroll view that tells its owner when the player starts and ends dragging it, before it
// handles the drag itself (the song list pauses its snapping meanwhile).
class DragScrollView : public ScrollRect {
public:
    std::function<void()> startDrag;
    std::function<void()> endDrag;

    void OnBeginDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
};

}  // namespace cadence
