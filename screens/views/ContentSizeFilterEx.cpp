#include "screens/views/ContentSizeFilterEx.h"

#include "platform/ui/RectTransform.h"
#include "screens/core/ComponentOf.h"

namespace cadence {
// Sizes set in a pooled instance's first life stay for the later ones, which is all this
// needs: the panel and its header do not change size.
void ContentSizeFilterEx::Start() {
    auto* whole = ComponentOf<RectTransform>(parent);
    auto* list = ComponentOf<RectTransform>(child);
    auto* header = ComponentOf<RectTransform>(filter);
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!whole || !list || !header || !own) return;
    const float height = whole->size().y - header->size().y - OffsetY;
    list->SetSizeWithCurrentAnchors(1, height);
    own->SetSizeWithCurrentAnchors(1, height + list->anchoredPosition.y);
}

}  // namespace cadence
