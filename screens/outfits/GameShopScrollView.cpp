#include "screens/outfits/GameShopScrollView.h"

#include <algorithm>

#include "platform/ObjectPool.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "screens/outfits/GameShopCell.h"

namespace cadence {
namespace {

constexpr float kAtOnceSeconds = 0.01f;

}  // namespace

Carousel* GameShopScrollView::carousel() const {
    return gameObject().GetComponent<Carousel>();
}

void GameShopScrollView::Bind() {
    // Later components of the object do not exist yet when this one is made.
    if (bound_) return;
    bound_ = true;
    context.OnCellClicked = [this](int index, float seconds) { SelectCell(index, seconds); };
    if (Carousel* pages = carousel())
        pages->onPageChanged.AddListener([this](int page) { UpdateSelection(page); });
}

void GameShopScrollView::UpdateData(const std::vector<const ActorData*>& items) {
    Bind();
    items_ = items;
    const ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    RectTransform* content = scroll ? scroll->contentRect() : nullptr;
    if (!content) return;
    // Cells are kept and reused: a destroyed one would stay a page until the frame ends.
    while (cells_.size() < items_.size()) {
        GameObject* made = ObjectPool::Current().Spawn(cellTemplate, &content->gameObject());
        GameShopCell* cell = made ? made->GetComponent<GameShopCell>() : nullptr;
        if (!cell) return;
        cell->context = &context;
        cell->index = static_cast<int>(cells_.size());
        cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i)
        cells_[i]->gameObject().SetActive(i < items_.size());
    Redraw();
}

void GameShopScrollView::SelectCell(int index, float time) {
    if (index < 0 || index >= ItemCount() || index == context.SelectedIndex) return;
    UpdateSelection(index);
    // Always eased, if only for a frame: the content may not be laid out yet, and a jump
    // now would be clamped back to the first cell.
    if (Carousel* pages = carousel()) {
        pages->snapTime = time > 0 ? time : kAtOnceSeconds;
        pages->SnapTo(index, true);
    }
}

void GameShopScrollView::UpdateSelection(int index) {
    if (index == context.SelectedIndex) return;
    context.SelectedIndex = index;
    Redraw();
    if (GameShopCell* selected = SelectedCell())
        if (selectionChanged) selectionChanged(*selected);
}

GameShopCell* GameShopScrollView::SelectedCell() const {
    const int index = context.SelectedIndex;
    if (index < 0 || index >= ItemCount() || static_cast<std::size_t>(index) >= cells_.size())
        return nullptr;
    return cells_[static_cast<std::size_t>(index)];
}

void GameShopScrollView::Redraw() {
    for (std::size_t i = 0; i < items_.size() && i < cells_.size(); ++i)
        cells_[i]->UpdateContent(items_[i]);
}

void GameShopScrollView::LateUpdate(float) {
    const Carousel* pages = carousel();
    const ScrollRect* scroll = gameObject().GetComponent<ScrollRect>();
    const RectTransform* content = scroll ? scroll->contentRect() : nullptr;
    if (!pages || !content || cells_.empty()) return;
    const float stride = std::max(1.0f, pages->pageWidth + pages->spacing);
    // Content at -i * stride centres cell i.
    const float centre = -content->anchoredPosition.x / stride;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        GameShopCell* cell = cells_[i];
        if (!cell->gameObject().activeSelf()) continue;
        const float offset = static_cast<float>(i) - centre;
        cell->UpdatePosition(
            std::clamp(0.5f + offset / (2.0f * GameShopCell::kPlacesToEdge), 0.0f, 1.0f));
    }
}

}  // namespace cadence
