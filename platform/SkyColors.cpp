/*
 * Copies its colours and fog range to the main camera on enable; later edits need another enable
 * to show.
 */
#include "platform/SkyColors.h"

#include "platform/Camera.h"

namespace cadence {

void SkyColors::OnEnable() {
    Camera* camera = Camera::Main();
    if (!camera) return;
    camera->clearColor = top;
    camera->horizonColor = horizon;
    camera->fogStart = fogStart;
    camera->fogEnd = fogEnd;
}

}  // namespace cadence
