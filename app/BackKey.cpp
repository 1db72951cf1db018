/*
 * Turns one back press into at most one action. The pause dialog is asked first, then the resume
 * overlay, and the pause button is searched for when neither exists.
 */
#include "BackKey.h"

#include <string>

#include "WidgetFinder.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "screens/core/UIMgr.h"
#include "screens/round/UIGameCountDown.h"
#include "screens/round/UIGamePause.h"

namespace cadence {
namespace {

constexpr const char* kPauseButton = "暂停按钮";

}  // namespace

void PressBack() {
    if (!UIMgr::HasInstance()) return;
    const UIMgr& screens = *UIMgr::Instance();
    if (screens.Exist<UIGamePause>()) {
        screens.GetUI<UIGamePause>()->Continue();
        return;
    }
    if (screens.Exist<UIGameCountDown>()) {
        screens.GetUI<UIGameCountDown>()->Tap();
        return;
    }
    // Only a pause button on screen, uncovered and interactable, is pressed.
    std::string why;
    const auto pause = WidgetFinder::Tappable(kPauseButton, why);
    if (!pause) return;
    // The click handlers run directly, with no pointer press or release. A found widget need not
    // carry a Button, hence the null check.
    if (const Button* button = pause->widget->GetComponent<Button>()) button->onClick.Invoke();
}

}  // namespace cadence
