/*
 * Draws one shop row from its ActorData and turns clicks into equipping, paying or asking for a
 * video. Start wires the buttons and draws the row; later redraws go through RefreshData. Actions
 * that move the selection set the shared currentData first and then send clickShopItem, which the
 * enabled views answer by redrawing themselves. That is how the old row loses its mark without the
 * views knowing each other. A video's result comes back through OnAdRewarded.
 */
#include "menus/shop/UIItemActor.h"

#include "data/ActorData.h"
#include "data/Global.h"
#include "data/OutfitRules.h"
#include "data/SpriteManager.h"
#include "data/UILocalization.h"
#include "platform/MessageBus.h"
#include "platform/ui/Image.h"
#include "screens/core/ECanvas.h"
#include "screens/core/MessageName.h"
#include "screens/core/UIMgr.h"
#include "screens/outfits/OutfitVideo.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

constexpr glm::vec4 kUnlockedTint{1.0f};
// About 0.31 on each colour channel with alpha left at 1, so a locked icon turns dark but stays
// opaque.
constexpr float kLockedGrey = 80.0f / 255.0f;
constexpr glm::vec4 kLockedTint{kLockedGrey, kLockedGrey, kLockedGrey, 1.0f};

}  // namespace

void UIItemActor::Bind() {
    // A repeated Start must not attach the click handlers a second time.
    if (bound_) return;
    bound_ = true;
    GameObject& view = gameObject();
    WidgetAccess::OnClick(view.FindChild("按钮"), [this] { OnViewClick(); });
    buttons_ = OutfitButtons::Under(
        view, {.equip = [this] { Equip(); },
               .price = [this] { payWithCoins ? OnUseCoin() : OnUseSkin(); },
               .advert = [this] { AdClick(); },
               .activity =
                   [] { UIMgr::Instance()->Show("UIReward7DayDestroy", ECanvas::ECanvasMiddle); }});
}

// Views hear outfit and language changes while they are enabled; the shop redraws them when
// it shows them again.
void UIItemActor::OnEnable() {
    // Both listeners are registered with this view as owner, which lets OnDisable remove them in
    // one call.
    MessageBus& bus = MessageBus::Current();
    bus.AddListener(
        MessageName::clickShopItem, [this](std::optional<bool>) { Change(); }, this);
    // The "Free" label and the name follow the language.
    bus.AddListener(
        MessageName::ChangeLanguages, [this](std::optional<bool>) { RefreshData(mData); }, this);
}

void UIItemActor::OnDisable() {
    if (MessageBus::HasCurrent()) MessageBus::Current().RemoveListeners(this);
}

void UIItemActor::Start() {
    Bind();
    RefreshData(mData);
    // Replaces the mark RefreshData has just drawn: currentData starts out null, so the first mark
    // comes from the stored selection for this row's kind. Without data the mark is off.
    WidgetAccess::SetActive(
        gameObject().FindChild("选中"),
        mData && mData->Id == OutfitRules::SelectedId(OutfitRules::KindOf(mData->Id)));
}

void UIItemActor::RefreshData(const ActorData* data) {
    mData = data;
    // Runs before the null check, so the buttons are updated for a null row as well; the rest of
    // the view then keeps its last look.
    BtnRefresh(data);
    if (!data) return;
    GameObject& view = gameObject();
    // The grade picks a background by child index: Level 2 shows the third child and hides the
    // others, and a level with no matching child hides them all.
    if (GameObject* grades = view.FindChild("背景类型"))
        for (std::size_t i = 0; i < grades->childCount(); ++i)
            grades->child(i)->SetActive(static_cast<int>(i) == data->Level);
    const bool unlocked = data->IsUnlock();
    if (auto* icon =
            view.FindChild("图标") ? view.FindChild("图标")->GetComponent<Image>() : nullptr) {
        const SpriteManager* sprites = SpriteManager::Instance();
        if (const Sprite* sprite = sprites ? sprites->GetIconActor(data->Icon) : nullptr) {
            icon->SetSprite(sprite->atlas, sprite->name);
            icon->SetNativeSize();
        }
        icon->color = unlocked ? kUnlockedTint : kLockedTint;
    }
    WidgetAccess::SetText(view.FindChild("名字"), UILocalization::Name(data->Name));
    WidgetAccess::SetActive(view.FindChild("锁"), !unlocked);
    // Compares addresses, not ids, so the views must be given pointers into the same list of rows
    // for the mark to land on one of them.
    WidgetAccess::SetActive(view.FindChild("选中"), data == currentData);
}

void UIItemActor::BtnRefresh(const ActorData* data) {
    buttons_.Show(data);
}

void UIItemActor::Change() {
    RefreshData(mData);
}

void UIItemActor::MakeCurrent() {
    currentData = mData;
}

void UIItemActor::OnViewClick() {
    // A row that wants a video leaves the selection alone here; it moves only once OnAdRewarded
    // has granted the outfit.
    if (mData && OutfitRules::WantsVideo(*mData)) {
        AdClick();
        return;
    }
    // A locked row is only highlighted.
    BtnRefresh(mData);
    // Must come before the message, because the listeners compare their row with currentData while
    // it is being sent.
    MakeCurrent();
    Global::SendMessage(MessageName::clickShopItem);
}

void UIItemActor::Equip() {
    if (!mData) return;
    MakeCurrent();
    OutfitRules::Select(mData->Id);
    Global::SendMessage(MessageName::clickShopItem);
}

void UIItemActor::AdClick() {
    OutfitVideo::Request(*this);
}

void UIItemActor::OnUseSkin() {
    Pay(ECostType::Skin, "not_enough_tickets");
}

void UIItemActor::OnUseCoin() {
    Pay(ECostType::Gem, "not_enough_diamond");
}

void UIItemActor::Pay(ECostType currency, const char* tip) {
    if (!mData) return;
    // A refused purchase shows the tip and returns before the selection changes or other views are
    // told.
    if (!OutfitRules::Buy(*mData, currency)) {
        UITipsDestroy::ShowTip(tip, true);
        return;
    }
    MakeCurrent();
    Global::SendMessage(MessageName::clickShopItem);
}

void UIItemActor::OnAdRewarded(bool rewarded, AdType) {
    if (!rewarded || !mData) return;
    // When Grant returns false, only this row's buttons are redrawn and the selection stays where
    // it was.
    if (!OutfitRules::Grant(*mData)) {
        BtnRefresh(mData);
        return;
    }
    MakeCurrent();
    Global::SendMessage(MessageName::clickShopItem);
}

}  // namespace cadence
