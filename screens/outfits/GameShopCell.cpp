/*
 * Draws one carousel cell and scales it by its distance from the centre. The scroll view sets
 * context and index when it makes the cell, passes a row on each redraw and a position in each
 * LateUpdate. A tap goes back through the shared context, whose SelectedIndex also decides the
 * selection mark.
 */
#include "screens/outfits/GameShopCell.h"

#include <algorithm>
#include <cmath>

#include "data/ActorData.h"
#include "data/SpriteManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "screens/outfits/GameShopContext.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr float kClickScrollSeconds = 0.35f;
constexpr float kSideScale = 0.7f;  // a cell a whole place or more off the centre
constexpr int kScenesBase = 3000;   // scene pictures keep the layout's size

void ShowIcon(GameObject* widget, const Sprite* sprite, bool nativeSize) {
    auto* image = widget ? widget->GetComponent<Image>() : nullptr;
    if (!image || !sprite) return;
    // The sprite goes in first, because the native size is that of the picture just set.
    image->SetSprite(sprite->atlas, sprite->name);
    if (nativeSize) image->SetNativeSize();
}

}  // namespace

void GameShopCell::Start() {
    if (bound_) return;  // a pooled cell starts again in every life
    bound_ = true;
    WidgetAccess::OnClick(&gameObject(), [this] {
        if (context && context->OnCellClicked) context->OnCellClicked(index, kClickScrollSeconds);
    });
}

// Applies the last position again, so a cell switched back on need not wait for the next scroll
// update.
void GameShopCell::OnEnable() {
    UpdatePosition(currentPosition);
}

void GameShopCell::UpdateContent(const ActorData* row) {
    data = row;
    // A null row clears data but leaves the last picture and marks standing.
    if (!row) return;
    const SpriteManager* sprites = SpriteManager::Instance();
    const Sprite* icon =
        sprites ? sprites->GetIconActor(isBig ? row->Icon + "_b" : row->Icon) : nullptr;
    const bool nativeSize = row->Id < kScenesBase;
    ShowIcon(gameObject().FindChild("图标"), icon, nativeSize);
    ShowIcon(gameObject().FindChild("选中/选中图标"), icon, nativeSize);
    const bool locked = !row->IsUnlock();
    WidgetAccess::SetActive(gameObject().FindChild("锁"), locked);
    WidgetAccess::SetActive(gameObject().FindChild("锁2"), locked);
    WidgetAccess::SetActive(gameObject().FindChild("选中"),
                            context && index == context->SelectedIndex);
}

void GameShopCell::UpdatePosition(float position) {
    currentPosition = position;
    // Position 0.625 is 0.125 * 2 * 2 = 0.5 places off, so the scale is 1 - 0.3 * 0.5 = 0.85. From
    // one place on it stays at 0.7.
    const float places = std::min(1.0f, std::abs(position - 0.5f) * 2.0f * kPlacesToEdge);
    const float scale = 1.0f - (1.0f - kSideScale) * places;
    gameObject().transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace cadence
