/*
 * Carries out a round's screen requests by passing them to the screen manager, the loading screen,
 * the ads service or the HUD. Requests that hide or update a screen check that it is there and
 * otherwise do nothing.
 */
#include "screens/round/GameScreens.h"

#include "content/ILoadingScreen.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UILoading.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/UIGameMain.h"
#include "screens/round/UIGamePause.h"
#include "screens/round/UIGameReady.h"
#include "screens/round/UIGameRevive.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

// Built by the menus' side of the screens; shown here by name.
constexpr const char* kSongList = "UIMain";
constexpr const char* kResult = "UIGameResult";

// The screen manager must exist before this is called, since the pointer is dereferenced
// unchecked.
UIMgr& Screens() {
    return *UIMgr::Instance();
}

// Null while no HUD exists, in which case hit and star effects are dropped.
UIGameMain* Hud() {
    return Screens().Exist<UIGameMain>() ? Screens().GetUI<UIGameMain>() : nullptr;
}

}  // namespace

void GameScreens::HideMain() {
    if (Screens().GetUI(kSongList)) Screens().Hide(kSongList);
}

void GameScreens::ShowLoading() {
    // A loading screen that already exists is kept as it is, not shown a second time.
    if (!Screens().Exist<UILoading>()) Screens().Show<UILoading>(ECanvas::ECanvasMain, -1);
}

void GameScreens::SetLoadingProgress(float progress, std::function<void()> done) {
    // The loading screen moves its own bar.
    ILoadingScreen::Current().SetLoadingProgress(progress, std::move(done));
}

void GameScreens::ShowLoadingBackButton() {
    if (Screens().Exist<UILoading>()) Screens().GetUI<UILoading>()->ShowBackBtn();
}

void GameScreens::HideLoading() {
    if (Screens().Exist<UILoading>()) Screens().Hide<UILoading>();
}

void GameScreens::ShowTip(std::string_view key) {
    UITipsDestroy::ShowTip(std::string(key), true);
}

void GameScreens::ShowBanner() {
    IAdsManager::Current().ShowBanner();
}

void GameScreens::ShowGameReady() {
    Screens().Show<UIGameReady>(ECanvas::ECanvasMain, -1);
}

void GameScreens::PlayHitEff(ERoadResult result) {
    if (UIGameMain* hud = Hud()) hud->PlayHitEff(result);
}

void GameScreens::PlayStar(GameObject* star) {
    if (UIGameMain* hud = Hud()) hud->PlayStar(star);
}

void GameScreens::ShowRevive() {
    Screens().Show<UIGameRevive>(ECanvas::ECanvasMain, -1);
}

void GameScreens::ShowCountDown(std::function<void()> overAction) {
    UIGameCountDown* overlay = Screens().Show<UIGameCountDown>(ECanvas::ECanvasMain, -1);
    if (!overlay) {
        // Without the overlay nobody could tap: go on at once rather than hang the round.
        if (overAction) overAction();
        return;
    }
    overlay->previousUI = UIGameRevive::Instance();
    // Can be stored only now, because Show is what returns the overlay; Tap takes it out again and
    // runs it.
    overlay->OverAction = std::move(overAction);
}

void GameScreens::ShowPause() {
    Screens().Show<UIGamePause>(ECanvas::ECanvasMain, -1);
}

void GameScreens::ShowResult(bool /*isEnter*/) {
    // Opened by name on the middle canvas, whereas the round's own screens use the main one;
    // isEnter has no effect here.
    Screens().Show(kResult, ECanvas::ECanvasMiddle, -1);
}

}  // namespace cadence
