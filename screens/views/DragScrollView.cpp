/*
 * Runs the owner's callback, if set, before the base class handles the same drag event.
 */
#include "screens/views/DragScrollView.h"

namespace cadence {

void DragScrollView::OnBeginDrag(PointerEventData& event) {
    if (startDrag) startDrag();
    ScrollRect::OnBeginDrag(event);
}

void DragScrollView::OnEndDrag(PointerEventData& event) {
    if (endDrag) endDrag();
    ScrollRect::OnEndDrag(event);
}

}  // namespace cadence
