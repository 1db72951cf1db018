/*
 * Lines up children in two passes over one list. The first collects the active children that have
 * a RectTransform and adds up their lengths; the second walks a cursor along the axis and shifts
 * each child into place. Children keep their anchors, pivot and size delta, as only their anchored
 * position is written.
 */
#include "platform/ui/LayoutGroup.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace cadence {
namespace {

// Where the alignment puts things along x (0 left, 0.5 centre, 1 right) and y (0 bottom).
glm::vec2 AlignmentFraction(LayoutGroup::Alignment alignment) {
    const int i = static_cast<int>(alignment);
    // MiddleRight is 5: 5 % 3 = 2 gives x = 1, and 5 / 3 = 1 gives y = 0.5.
    return {0.5f * static_cast<float>(i % 3), 1.0f - 0.5f * static_cast<float>(i / 3)};
}

}  // namespace

void LayoutGroup::ApplyLayout() {
    RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*>& children = children_;
    children.clear();
    float total = 0;
    const int a = axis();
    UiRect r = own->rect();
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        GameObject* child = gameObject().child(i);
        RectTransform* rt = child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rt) continue;
        children.push_back(rt);
        total += rt->RectIn(r).size()[a];
    }
    if (!children.empty()) total += spacing * static_cast<float>(children.size() - 1);
    // padding: left, right, top, bottom
    const glm::vec2 padLow(padding.x, padding.w);
    const glm::vec2 padHigh(padding.y, padding.z);
    if (fitContent) {
        glm::vec2 size = r.size();
        size[a] = total + padLow[a] + padHigh[a];
        own->SetSize(size);
        // Resizing moves the edges around the pivot, so the rectangle is read again before the
        // area is taken from it.
        r = own->rect();
    }
    const UiRect area{r.min + padLow, r.max - padHigh};
    const glm::vec2 align = AlignmentFraction(childAlignment);
    // Rows run left to right, columns top to bottom.
    float cursor = a == 0 ? area.min.x + (area.width() - total) * align.x
                          : area.max.y - (area.height() - total) * (1.0f - align.y);
    const int across = 1 - a;
    for (RectTransform* rt : children) {
        const glm::vec2 size = rt->RectIn(r).size();
        glm::vec2 min;
        if (a == 0) {
            min.x = cursor;
            cursor += size.x + spacing;
        } else {
            // A column moves down by the child's height first, because min is its lower edge. From
            // a top of 0, heights 30 and 20 with spacing 10 give minima of -30 and -60.
            cursor -= size.y;
            min.y = cursor;
            cursor -= spacing;
        }
        min[across] = area.min[across] + (area.size()[across] - size[across]) * align[across];
        // The anchored position that puts the child's lower-left corner at `min`.
        const glm::vec2 pivotAt = min + rt->pivot * size;
        // The current pivot position already includes the anchored position, so adding the
        // difference works for any anchors, and a repeated run with nothing changed adds nothing.
        rt->anchoredPosition += pivotAt - rt->LocalPivotPosition(r);
    }
}

}  // namespace cadence
