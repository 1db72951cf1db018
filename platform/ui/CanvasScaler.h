#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// Scales its Canvas so a layout made for `referenceResolution` fits other screens, from
// landscape and portrait windows to HiDPI displays:
//  - MatchWidthOrHeight: the scale follows the width when `matchWidthOrHeight` is 0, the
//    height when 1, and blends the two on a logarithmic scale in between;
//  - Expand: the whole reference area always fits (the canvas grows along the longer side);
//  - Shrink: the reference area always covers the screen (the canvas is cut along one side).
class CanvasScaler : public Component {
public:
    enum class Mode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    Mode mode = Mode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;

    float ScaleFor(glm::vec2 screen) const;
};

}  // namespace cadence
