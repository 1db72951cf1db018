/*
 * Shows a star picker whose callback stores the chosen count and reveals the confirm button,
 * hidden until then. Confirm closes the screen and, for a high count, opens the store link first.
 */
#include "menus/settings/UIRateUs.h"

#include "menus/settings/SettingsLinks.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

void UIRateUs::Init() {
    Instance = this;
    mRateStarNum = 0;
    confirm_ = WidgetAccess::Find(paramList, "确定按钮");
    WidgetAccess::SetActive(confirm_, false);
    WidgetAccess::OnClick(confirm_, [this] { Confirm(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "关闭按钮"),
                          [] { UIMgr::Instance()->Hide<UIRateUs>(); });
    mStarFive.onClickCallback = [this](int count) {
        mRateStarNum = count;
        WidgetAccess::SetActive(confirm_, true);
    };
    mStarFive.Build(WidgetAccess::Find(paramList, "星星"));
}

void UIRateUs::OnDestroy() {
    // Clears the pointer only if it still refers to this screen, so a newer instance that has
    // already taken it stays registered.
    if (Instance == this) Instance = nullptr;
}

std::string UIRateUs::GetAppUrl() {
    return SettingsLinks::Url(SettingsLinks::Link::Store);
}

void UIRateUs::RateUs() {
    if (!GetAppUrl().empty()) SettingsLinks::Open(SettingsLinks::Link::Store);
}

void UIRateUs::Confirm() {
    if (mRateStarNum <= 0) return;
    // With kStoreAbove at 3, a count of 4 opens the store, while 3 just closes the screen.
    if (mRateStarNum > kStoreAbove) RateUs();
    UIMgr::Instance()->Hide<UIRateUs>();
}

}  // namespace cadence
