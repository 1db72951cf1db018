#include "menus/shop/UIItemShop.h"

#include "data/FreePacks.h"
#include "data/Global.h"
#include "menus/shop/UIShop.h"
#include "platform/GameObject.h"
#include "screens/core/MessageName.h"
#include "screens/outfits/OutfitVideo.h"
#include "screens/overlays/UITop.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

void UIItemShop::Start() {
    // Once per instance: a pooled shop starts again in every life.
    if (bound_) return;
    bound_ = true;
    WidgetAccess::OnClick(gameObject().FindChild("免费按钮"), [this] { FreeClick(); });
    WidgetAccess::OnClick(gameObject().FindChild("广告按钮"), [this] { AdClick(); });
}

void UIItemShop::FreeClick() {
    // Stamped at once, not when the animation ends: the free button must not take a second
    // claim while the coins are still on their way.
    if (eType == EType::eCoin)
        FreePacks::StampCoinClaim();
    else
        FreePacks::StampRewardClaim();
    AddValue();
    if (UIShop::Instance) UIShop::Instance->RefreshFreeTime();
}

void UIItemShop::AdClick() {
    OutfitVideo::Request(*this);
}

void UIItemShop::AddValue() {
    const EType type = eType;
    const int amount = value;
    auto grant = [type, amount] {
        if (UITop::Instance) UITop::Instance->isDymRefresh = true;
        if (type == EType::eCoin)
            Global::AddCoin(amount, "");
        else
            Global::AddReward(amount, "");
    };
    UITop* bar = UITop::Instance;
    // A bar that is not up plays no animation, so nothing would run the grant.
    if (!bar || !bar->gameObject().activeInHierarchy()) {
        grant();
        return;
    }
    // A gain still animating keeps its grant: the bar runs one continuation at a time.
    bar->PlayCoinAni(
        [pending = std::move(bar->OverAction), grant] {
            if (pending) pending();
            grant();
        },
        type == EType::eCoin ? ECoinType::eCoin : ECoinType::eReward);
}

void UIItemShop::OnAdRewarded(bool rewarded, AdType) {
    if (!rewarded) return;
    AddValue();
    Global::SendMessage(MessageName::clickShopItem);
}

}  // namespace cadence
