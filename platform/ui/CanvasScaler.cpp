/*
 * Turns a screen size into pixels per canvas unit by comparing it with the reference on a log2
 * scale.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace cadence {

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    const float byWidth = std::log2(screen.x / referenceResolution.x);
    const float byHeight = std::log2(screen.y / referenceResolution.y);
    if (mode == Mode::Expand) return std::exp2(std::min(byWidth, byHeight));
    if (mode == Mode::Shrink) return std::exp2(std::max(byWidth, byHeight));
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1080x1920 reference, a 2160x1920 screen gives logs 1 and 0, so a match of 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace cadence
