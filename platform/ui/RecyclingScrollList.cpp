/*
 * Shows a long list with only enough cells to cover the view, handing cells that scroll out to the
 * indices that scroll in. UpdateCells does this on every LateUpdate and after a new count, a
 * refresh or a jump: it recovers its cells, learns their size, sizes the content, finds the
 * visible range and places a cell for each index. Indices start at 0 inside the class and at 1 for
 * callers and the callback. A cell with index -1 is free.
 */
#include "platform/ui/RecyclingScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace cadence {

ScrollRect* RecyclingScrollList::scroll() const {
    return gameObject().GetComponent<ScrollRect>();
}

int RecyclingScrollList::axis() const {
    const ScrollRect* s = scroll();
    // A vertical scroll view wins if both directions are on, and a missing one also counts as
    // vertical.
    return s && !s->vertical ? 0 : 1;
}

float RecyclingScrollList::stride() const {
    // The floor of 1 keeps the divisions by the stride defined even while no cell size is known.
    return std::max(1.0f, (cellSize > 0 ? cellSize : templateSize_) + spacing);
}

void RecyclingScrollList::Start() {
    UpdateCells(false);
}

void RecyclingScrollList::LateUpdate(float) {
    UpdateCells(false);
}

void RecyclingScrollList::SetTotalCount(int count) {
    count_ = std::max(0, count);
    // Redraws even the cells that keep their index, since a new count may mean new data behind
    // them.
    UpdateCells(true);
}

void RecyclingScrollList::Refresh() {
    UpdateCells(true);
}

GameObject* RecyclingScrollList::CellAt(int index) const {
    for (const Cell& c : cells_)
        if (c.index == index - 1) return c.object.Get();
    return nullptr;
}

void RecyclingScrollList::JumpTo(int index) {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->contentRect() : nullptr;
    if (!content) return;
    s->StopMovement();
    // The content must have its current length and start-edge anchors before the scrollable
    // distance is measured and the position written.
    PrepareContent(*content);
    const int a = axis();
    // The length the view cannot show is the furthest scroll. With 100 cells at stride 50 and a
    // view of 400 it is 4600, so jumping to 95 asks for 4700 and stops at 4600. A list shorter
    // than the view stays at 0.
    const float hidden = std::max(0.0f, content->rect().size()[a] - s->viewBounds().size()[a]);
    const float offset = std::clamp(
        paddingStart + static_cast<float>(std::max(0, index - 1)) * stride(), 0.0f, hidden);
    // Vertical lists start at the top and scroll up (positive y); horizontal ones scroll left.
    content->anchoredPosition[a] = a == 1 ? offset : -offset;
    UpdateCells(false);
}

void RecyclingScrollList::AdoptCells(GameObject& content) {
    cells_.clear();
    // Cells on their way to destruction are passed over. The rest start at -1, so Place treats
    // them as moved and runs the callback.
    for (std::size_t i = 0; i < content.childCount(); ++i)
        if (GameObject* cell = content.child(i); !cell->isDestroying())
            cells_.push_back({cell, -1});
}

void RecyclingScrollList::PrepareContent(RectTransform& content) {
    const int a = axis();
    if (a == 1) {
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
    } else {
        content.anchorMin = {0, 0};
        content.anchorMax = {0, 1};
        content.pivot = {0, 0.5f};
    }
    // Each stride includes the gap after its cell, so the last gap is taken off: three cells of 40
    // with spacing 10 need 3 * 50 - 10 = 140. An empty list keeps only its padding.
    const float length = paddingStart + paddingEnd +
                         (count_ > 0 ? static_cast<float>(count_) * stride() - spacing : 0.0f);
    content.sizeDelta[a] = length;
    content.sizeDelta[1 - a] = 0;
}

GameObject* RecyclingScrollList::NewCell(RectTransform& content) {
    GameObject* cell = Templates::Instantiate(cellTemplate, &content.gameObject());
    if (!cell) return nullptr;
    const RectTransform* rt = cell->GetComponent<RectTransform>();
    if (!rt) {
        Log::Error(cellTemplate + ": a list cell needs a RectTransform");
        GameObject::Destroy(cell);
        return nullptr;
    }
    // Read before Place overwrites the size delta, and only once, so later cells use the first
    // one's size.
    if (templateSize_ <= 0) templateSize_ = rt->sizeDelta[axis()];
    return cell;
}

void RecyclingScrollList::Place(Cell& cell, int index, bool redraw) {
    // The cell's object must be alive here; UpdateCells takes the children up again beforehand if
    // any handle has gone dead.
    GameObject* object = cell.object.Get();
    auto* rt = object->GetComponent<RectTransform>();
    const int a = axis();
    // Pinned to the start edge along the axis, stretched across it.
    const float start = paddingStart + static_cast<float>(index) * stride();
    const float size = cellSize > 0 ? cellSize : templateSize_;
    if (a == 1) {
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        // Negative because y points up while the list runs down from the top.
        rt->anchoredPosition = {0, -start};
    } else {
        rt->anchorMin = {0, 0};
        rt->anchorMax = {0, 1};
        rt->pivot = {0, 0.5f};
        rt->anchoredPosition = {start, 0};
    }
    rt->sizeDelta = a == 1 ? glm::vec2(0, size) : glm::vec2(size, 0);
    if (!object->activeSelf()) object->SetActive(true);
    // The callback comes last, when the cell is already placed, active and findable through
    // CellAt. A cell that keeps its index is only repositioned, unless a redraw is asked for.
    const bool moved = cell.index != index;
    cell.index = index;
    if ((moved || redraw) && callback_) callback_(*object, index + 1);
}

void RecyclingScrollList::UpdateCells(bool redrawAll) {
    ScrollRect* s = scroll();
    RectTransform* content = s ? s->contentRect() : nullptr;
    if (!content || cellTemplate.empty()) return;
    // A pooled life gives the cells fresh ids: every child of the content is a cell, so the
    // list takes them up again (to be redrawn) instead of making more beside them.
    if (std::any_of(cells_.begin(), cells_.end(), [](const Cell& c) { return !c.object; }))
        AdoptCells(content->gameObject());
    if (templateSize_ <= 0 && cellSize <= 0) {
        // The first cell tells the size of every cell.
        if (GameObject* first = NewCell(*content)) cells_.push_back({first, -1});
    }
    // Comes after the first cell is made, because the content's length depends on the size learned
    // from it.
    PrepareContent(*content);
    const int a = axis();
    const float view = s->viewBounds().size()[a];
    const float scrolled = a == 1 ? content->anchoredPosition.y : -content->anchoredPosition.x;
    // With stride 50, no padding, scroll 120 and a view of 200, the range is floor(2.4) = 2 to
    // floor(6.4) = 6, which includes partly visible cells. A count of 0 makes last -1, so the loop
    // places nothing and every cell is freed.
    const int first =
        std::max(0, static_cast<int>(std::floor((scrolled - paddingStart) / stride())));
    const int last = std::min(
        count_ - 1, static_cast<int>(std::floor((scrolled + view - paddingStart) / stride())));
    // Cells showing an index out of view become free; then each visible index finds its
    // cell, a free one, or a new one. The free list is kept between frames so a scrolling
    // list allocates nothing once its cells exist.
    free_.clear();
    // Positions are stored rather than pointers, because adding a cell can move the whole vector.
    // Free cells at -1 always qualify, as first is never negative.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].index < first || cells_[i].index > last) free_.push_back(i);
    std::size_t nextFree = 0;
    for (int index = first; index <= last; ++index) {
        auto showing = std::find_if(cells_.begin(), cells_.end(),
                                    [index](const Cell& c) { return c.index == index; });
        if (showing != cells_.end()) {
            Place(*showing, index, redrawAll);
            continue;
        }
        if (nextFree < free_.size()) {
            Place(cells_[free_[nextFree++]], index, true);
            continue;
        }
        GameObject* made = NewCell(*content);
        // New cells are made only once the free list is used up, so leaving here skips no cell
        // that still has to be hidden.
        if (!made) return;
        cells_.push_back({made, -1});
        Place(cells_.back(), index, true);
    }
    for (std::size_t i = nextFree; i < free_.size(); ++i) {
        Cell& unused = cells_[free_[i]];
        // Spare cells are hidden, not destroyed, and forget their index so that their next use
        // draws them afresh.
        unused.index = -1;
        if (GameObject* o = unused.object.Get(); o->activeSelf()) o->SetActive(false);
    }
}

}  // namespace cadence
