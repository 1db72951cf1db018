#include "screens/views/ContentSizeFilterEx.h"

#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

RectTransform* RectOf(const Handle<GameObject>& object) {
    GameObject* o = object.Get();
    return o ? o->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// Sizes set in a pooled instance's first life stay for the later ones, which is all this
// needs: the panel and its header do not change size.
void ContentSizeFilterEx::Start() {
    RectTransform* whole = RectOf(parent);
    RectTransform* list = RectOf(child);
    RectTransform* header = RectOf(filter);
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!whole || !list || !header || !own) return;
    const float height = whole->size().y - header->size().y - OffsetY;
    list->SetSizeWithCurrentAnchors(1, height);
    own->SetSizeWithCurrentAnchors(1, height + list->anchoredPosition.y);
}

}  // namespace cadence
