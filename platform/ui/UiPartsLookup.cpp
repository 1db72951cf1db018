/*
 * Sorts an object's components into UI roles in one pass and keeps the result in the widget's
 * cache until the object's componentsVersion changes. The returned reference is to that cache, so
 * a later call may rewrite what it shows.
 */
#include "platform/ui/UiPartsLookup.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"

namespace cadence {

const UiParts& PartsOf(const RectTransform& widget) {
    UiParts& parts = widget.partsCache();
    const GameObject& o = widget.gameObject();
    if (parts.version == o.componentsVersion()) return parts;
    // Starting from empty parts keeps pointers to removed components from surviving the refresh.
    parts = UiParts{};
    parts.version = o.componentsVersion();
    for (std::size_t i = 0; i < o.componentCount(); ++i) {
        Component* c = o.component(i);
        // The first canvas, group and mask win. The tests are independent because one component
        // can fill several roles.
        if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && !parts.canvas) parts.canvas = canvas;
        if (auto* group = dynamic_cast<CanvasGroup*>(c); group && !parts.group) parts.group = group;
        if (auto* mask = dynamic_cast<RectMask*>(c); mask && !parts.mask) parts.mask = mask;
        if (auto* graphic = dynamic_cast<Graphic*>(c)) parts.graphics.push_back(graphic);
        if (auto* layout = dynamic_cast<LayoutController*>(c))
            parts.layouts.emplace_back(c, layout);
    }
    return parts;
}

}  // namespace cadence
