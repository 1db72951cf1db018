/*
 * Switches the main pages from a row of buttons. A button's position is also its index in uiList
 * and its eMenu value, so the three orders must agree. A click goes to OnButton, which swaps the
 * pages through UIMgr, stores the new menuType and redraws the button states.
 */
#include "screens/menubar/UIMainMenu.h"

#include "data/FreePacks.h"
#include "platform/GameObject.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

void UIMainMenu::Init() {
    Instance = this;
    商店红点 = WidgetAccess::Find(paramList, "商店红点");
    if (const auto* buttons = paramList ? paramList->FindSceneObjectArray("按钮") : nullptr)
        for (const Handle<GameObject>& button : *buttons)
            按钮.push_back(button.Get());
    // The index is captured by value, giving each button its own number.
    for (std::size_t i = 0; i < 按钮.size(); ++i)
        WidgetAccess::OnClick(按钮[i], [this, i] { OnButton(static_cast<int>(i)); });
    Refresh();
}

void UIMainMenu::OnDestroy() {
    // Cleared only by the menu it points to, so destroying an older one leaves a newer Instance in
    // place.
    if (Instance == this) Instance = nullptr;
}

void UIMainMenu::Show() {
    // Runs on every activation, so the mark is brought up to date whenever the menu comes back.
    RefreshRedPoint();
}

void UIMainMenu::Refresh() {
    for (std::size_t i = 0; i < 按钮.size(); ++i) {
        GameObject* button = 按钮[i];
        // Null entries keep their place in the list so that later buttons keep their indexes.
        if (!button) continue;
        const bool current = static_cast<int>(i) == static_cast<int>(menuType);
        WidgetAccess::SetActive(button->FindChild("Enable"), current);
        WidgetAccess::SetActive(button->FindChild("Disabled"), !current);
    }
}

void UIMainMenu::RefreshRedPoint() {
    WidgetAccess::SetActive(商店红点,
                            FreePacks::GetCoinRewardFree() || FreePacks::GetADRewardFree());
}

void UIMainMenu::OnButton(int index) {
    const auto settings = static_cast<int>(eMenu::eSetting);
    // Clicks on the current page, on settings and on indexes outside uiList change nothing.
    if (index == static_cast<int>(menuType) || index == settings || index < 0 ||
        index >= static_cast<int>(uiList.size()))
        return;
    UIMgr& ui = *UIMgr::Instance();
    const std::string& next = uiList[static_cast<std::size_t>(index)];
    // A page without a layout yet stays closed and the current one stays up (the manager
    // logs the missing screen), rather than leaving the player on an empty screen.
    if (!ui.LoadTemplate(next)) return;
    const std::string& current = uiList[static_cast<std::size_t>(menuType)];
    // Asking first avoids the manager's warning when the current page is already closed.
    if (ui.GetUI(current)) ui.Hide(current);
    menuType = static_cast<eMenu>(index);
    ui.Show(next, ECanvas::ECanvasMain);
    // Comes after menuType is set, since that value decides which button is drawn as enabled.
    Refresh();
}

}  // namespace cadence
