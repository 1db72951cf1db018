/*
 * Registers the round screens, the outfit shop's views and the animator-driven view under the
 * names by which templates refer to them.
 */
#include "screens/round/RoundScreenComponents.h"

#include "platform/ComponentRegistry.h"
#include "screens/outfits/GameShopCell.h"
#include "screens/outfits/GameShopScrollView.h"
#include "screens/round/AnimatorStateView.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/UIGameMain.h"
#include "screens/round/UIGamePause.h"
#include "screens/round/UIGameReady.h"
#include "screens/round/UIGameRevive.h"

namespace cadence {

void RegisterRoundScreenComponents() {
    // The screens find their widgets through their ParamList, so they have no fields.
    ComponentRegistry::Register<UIGameMain>("UIGameMain");
    ComponentRegistry::Register<UIGameCountDown>("UIGameCountDown");
    ComponentRegistry::Register<UIGamePause>("UIGamePause");
    ComponentRegistry::Register<UIGameRevive>("UIGameRevive");
    ComponentRegistry::Register<UIGameReady>("UIGameReady");
    // Needs no fields either, as it works from its own object's Animator and children.
    ComponentRegistry::Register<AnimatorStateView>("AnimatorStateView");
    // The shop views do take values from a template. Each Field ties a name to a member, so
    // changing the string would break templates that use it.
    ComponentRegistry::Register<GameShopScrollView>("GameShopScrollView")
        .Field("cellTemplate", &GameShopScrollView::cellTemplate);
    ComponentRegistry::Register<GameShopCell>("GameShopCell").Field("isBig", &GameShopCell::isBig);
}

}  // namespace cadence
