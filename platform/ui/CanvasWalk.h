#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPartsLookup.h"

namespace cadence {

// One widget as a walk of its canvas reaches it.
struct UiNode {
    GameObject& object;
    RectTransform& rectTransform;
    const UiParts& parts;
    glm::mat3 toScreen;  // own space -> screen pixels
    UiRect rect;         // own rectangle
    float alpha;         // product of the canvas groups at and above
    bool blocksRaycasts;
    std::optional<UiRect> clip;  // screen rectangle of the masks above, if any
};

namespace detail {

template <class Enter, class Leave>
void WalkNode(GameObject& object, const UiNode* parent, Enter& enter, Leave& leave) {
    if (!object.activeInHierarchy()) return;
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) return;
    const UiParts& parts = PartsOf(*rt);
    const glm::mat3 toScreen =
        parent ? parent->toScreen * rt->LocalMatrix(parent->rect) : rt->LocalToScreen();
    UiNode node{object,
                *rt,
                parts,
                toScreen,
                parent ? rt->RectIn(parent->rect) : rt->rect(),
                parent ? parent->alpha : 1.0f,
                parent ? parent->blocksRaycasts : true,
                parent ? parent->clip : std::nullopt};
    if (const CanvasGroup* group = parts.group; group && group->isActiveAndEnabled()) {
        node.alpha *= group->groupAlpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    if (parts.mask && parts.mask->isActiveAndEnabled()) {
        const UiRect own = TransformBounds(toScreen, node.rect);
        node.clip = node.clip ? node.clip->Intersect(own) : own;
    }
    for (const auto& [component, layout] : parts.layouts)
        if (component->isActiveAndEnabled()) layout->ApplyLayout();
    enter(node);
    for (std::size_t i = 0; i < object.childCount(); ++i)
        WalkNode(*object.child(i), &node, enter, leave);
    leave(node);
}

}  // namespace detail

// Visits the active widgets of a canvas in drawing order (parents before children, earlier
// siblings first): enter(node) before the children, leave(node) after them.
template <class Enter, class Leave>
void WalkCanvas(Canvas& canvas, Enter enter, Leave leave) {
    detail::WalkNode(canvas.gameObject(), nullptr, enter, leave);
}

}  // namespace cadence
