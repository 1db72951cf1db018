#pragma once

#include "screens/views/TextScroller.h"

namespace cadence {

// A marquee whose text rests at the left edge of its frame (x = 0) when it fits.
class ComMarquee : public TextScroller {
protected:
    glm::vec2 StartPosition(const RectTransform& text) const override;
};

}  // namespace cadence
