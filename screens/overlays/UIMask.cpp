/*
 * Shows and hides the touch blocker through UIMgr; Unblock acts just when manager and mask both
 * exist.
 */
#include "screens/overlays/UIMask.h"

#include "screens/core/UIMgr.h"

namespace cadence {

void UIMask::Block() {
    UIMgr::Instance()->Show<UIMask>(ECanvas::ECanvasMain, -1);
}

void UIMask::Unblock() {
    if (UIMgr::HasInstance() && UIMgr::Instance()->Exist<UIMask>())
        UIMgr::Instance()->Hide<UIMask>();
}

}  // namespace cadence
