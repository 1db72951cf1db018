/*
 * Waits for a tap, then hides the overlay and runs the stored continuation; a banner is requested
 * on show and removed on hide.
 */
#include "screens/round/UIGameCountDown.h"

#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/round/Widgets.h"
#include "services/IAdsManager.h"

namespace cadence {

void UIGameCountDown::Init() {
    instance_ = this;
    Widgets::OnClick(paramList->FindSceneObject("蒙版", true), [this] { Tap(); });
}

void UIGameCountDown::Show() {
    IAdsManager::Current().ShowBanner();
}

void UIGameCountDown::Hide() {
    IAdsManager::Current().HideBanner();
}

void UIGameCountDown::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void UIGameCountDown::Tap() {
    // Hidden first, so that a continuation which shows the overlay again isn't undone by this
    // call.
    UIMgr::Instance()->Hide<UIGameCountDown>();
    // Cleared before it runs: the continuation may open the overlay again.
    if (std::function<void()> action = std::exchange(OverAction, nullptr)) action();
}

}  // namespace cadence
