/*
 * Takes the vertical place from the layout and replaces only x.
 */
#include "screens/views/ComMarquee.h"

#include "platform/ui/RectTransform.h"

namespace cadence {

glm::vec2 ComMarquee::StartPosition(const RectTransform& text) const {
    return {0.0f, text.anchoredPosition.y};
}

}  // namespace cadence
