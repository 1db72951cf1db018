/*
 * Binds the shop screen and its item views to their template names.
 */
#include "menus/ShopComponents.h"

#include "menus/shop/UIItemActor.h"
#include "menus/shop/UIItemShop.h"
#include "menus/shop/UIShop.h"
#include "platform/ComponentRegistry.h"

namespace cadence {

void RegisterShopComponents() {
    ComponentRegistry::Register<UIShop>("UIShop");
    // Only members listed with Field are bound by name, here and for UIItemShop below.
    ComponentRegistry::Register<UIItemActor>("UIItemActor")
        .Field("payWithCoins", &UIItemActor::payWithCoins);
    ComponentRegistry::Register<UIItemShop>("UIItemShop")
        .Field("eType", &UIItemShop::eType)
        .Field("value", &UIItemShop::value);
}

}  // namespace cadence
