#pragma once

#include "screens/views/TextScroller.h"

namespace cadence {

// A scrolling text that rests where its layout put it when it fits.
class TextClamMove : public TextScroller {
protected:
    glm::vec2 StartPosition(const RectTransform& text) const override;
};

}  // namespace cadence
