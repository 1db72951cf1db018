/*
 * Passes the advertisement manager's requests on to the wait screen and the tips; a new time or a
 * hide is ignored unless the wait screen is showing.
 */
#include "screens/overlays/AdScreens.h"

#include <string>

#include "screens/core/UIMgr.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/overlays/UIWaitAd.h"

namespace cadence {

void AdScreens::ShowWaitAd() {
    if (UIMgr* screens = UIMgr::Instance()) screens->Show<UIWaitAd>(ECanvas::ECanvasTop);
}

void AdScreens::SetWaitAdTime(int seconds) {
    if (UIWaitAd::Instance && UIWaitAd::Instance->isShow) UIWaitAd::Instance->SetTime(seconds);
}

void AdScreens::HideWaitAd() {
    if (UIWaitAd::Instance && UIWaitAd::Instance->isShow) UIWaitAd::Instance->ani->Hide();
}

void AdScreens::ShowTip(std::string_view key) {
    // True has the key translated before it is shown.
    UITipsDestroy::ShowTip(std::string(key), true);
}

}  // namespace cadence
