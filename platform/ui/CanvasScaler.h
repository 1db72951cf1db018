#pragma once

#include <glm/glm.hpp>

#include "platform/Component.h"

namespace cadence {

// Scales its Canvas so a layout made for `referenceResolution` fits other screens. The
// scale follows the width when `matchWidthOrHeight` is 0, the height when 1, and blends the
// two on a logarithmic scale in between (0.5 keeps the geometric mean), so landscape and
// portrait windows and HiDPI displays show the same layout at sensible sizes.
class CanvasScaler : public Component {
public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;

    float ScaleFor(glm::vec2 screen) const;
};

}  // namespace cadence
