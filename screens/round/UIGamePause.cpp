/*
 * Leaves a paused round in one of two directions, hiding the dialog before the next screen is
 * shown. Show raises the advert banner and Hide takes it down.
 */
#include "screens/round/UIGamePause.h"

#include "gameplay/round/GameMgr.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/Widgets.h"
#include "services/IAdsManager.h"

namespace cadence {

void UIGamePause::Init() {
    Widgets::OnClick(paramList->FindSceneObject("返回按钮", true), [this] { Back(); });
    Widgets::OnClick(paramList->FindSceneObject("继续按钮", true), [this] { Continue(); });
}

void UIGamePause::Show() {
    IAdsManager::Current().ShowBanner();
}

void UIGamePause::Hide() {
    IAdsManager::Current().HideBanner();
}

void UIGamePause::Continue() {
    UIMgr& screens = *UIMgr::Instance();
    screens.Hide<UIGamePause>();
    // The game is still paused at this point; unpausing is left to the overlay's OverAction, so
    // Continue itself does not resume play.
    if (UIGameCountDown* overlay = screens.Show<UIGameCountDown>(ECanvas::ECanvasMain, -1))
        overlay->OverAction = [] { GameMgr::Instance()->GameUnPause(); };
}

void UIGamePause::Back() {
    UIMgr& screens = *UIMgr::Instance();
    screens.Hide<UIGamePause>();
    screens.Show("UIGameResult", ECanvas::ECanvasMiddle, -1);
}

}  // namespace cadence
