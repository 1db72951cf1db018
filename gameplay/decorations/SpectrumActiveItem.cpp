/*
 * Turns a level into a run of active children, counted from the first.
 */
#include "gameplay/decorations/SpectrumActiveItem.h"

#include "platform/GameObject.h"

namespace cadence {

void SpectrumActiveItem::Show(float level) {
    value = level;
    const std::size_t children = gameObject().childCount();
    const float share = 1.0f / static_cast<float>(children + 1);
    for (std::size_t i = 0; i < children; ++i) {
        const float k = static_cast<float>(i + 1);
        // With 3 children the share is 0.25, so 0.3 shows the first two (0 and 0.25 are below it)
        // and 0 shows none.
        gameObject().child(i)->SetActive(share * (k - 1) < value);
    }
}

}  // namespace cadence
