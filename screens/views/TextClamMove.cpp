/*
 * The base class asks once, at its first start, before any scrolling.
 */
#include "screens/views/TextClamMove.h"

#include "platform/ui/RectTransform.h"

namespace cadence {

glm::vec2 TextClamMove::StartPosition(const RectTransform& text) const {
    return text.anchoredPosition;
}

}  // namespace cadence
