/*
 * Finds the action buttons of an outfit view once, then switches them by the row shown. Under
 * looks the children up by name and binds the taps; Show asks OutfitRules which button fits and
 * fills in its label. The pointers are not owned, so the holder's children must outlive this
 * object.
 */
#include "screens/outfits/OutfitButtons.h"

#include "data/ActorData.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

OutfitButtons OutfitButtons::Under(GameObject& holder, Actions actions) {
    OutfitButtons buttons;
    buttons.equipped_ = holder.FindChild("已装备按钮");
    buttons.equip_ = holder.FindChild("装备按钮");
    buttons.price_ = holder.FindChild("金币按钮");
    buttons.advert_ = holder.FindChild("广告按钮");
    buttons.activity_ = holder.FindChild("活动解锁按钮");
    // The equipped mark gets no tap handler; Actions has none for it.
    WidgetAccess::OnClick(buttons.equip_, std::move(actions.equip));
    WidgetAccess::OnClick(buttons.price_, std::move(actions.price));
    WidgetAccess::OnClick(buttons.advert_, std::move(actions.advert));
    WidgetAccess::OnClick(buttons.activity_, std::move(actions.activity));
    return buttons;
}

GameObject* OutfitButtons::Button(OutfitButton which) const {
    switch (which) {
        case OutfitButton::Equipped:
            return equipped_;
        case OutfitButton::Equip:
            return equip_;
        case OutfitButton::Price:
            return price_;
        case OutfitButton::Advert:
            return advert_;
        case OutfitButton::Activity:
            return activity_;
        case OutfitButton::None:
            break;
    }
    return nullptr;
}

// A null row is logged but still runs through the button loop, so old buttons do not linger; just
// the labels need the row.
void OutfitButtons::Show(const ActorData* data) const {
    if (!data) GameDebug::LogError("ActorData data == null");
    const OutfitButton shown = OutfitRules::ButtonFor(data);
    // For None, Button gives null and all five go off. The extra null test keeps a missing child
    // from matching that null.
    for (GameObject* button : {equipped_, equip_, price_, advert_, activity_})
        WidgetAccess::SetActive(button, button && button == Button(shown));
    if (!data) return;
    if (shown == OutfitButton::Price && price_)
        WidgetAccess::SetText(price_->FindChild("金币数量"), OutfitRules::PriceLabel(*data));
    if (shown == OutfitButton::Advert && advert_)
        WidgetAccess::SetText(advert_->FindChild("广告数量"), OutfitRules::AdvertLabel(*data));
}

}  // namespace cadence
