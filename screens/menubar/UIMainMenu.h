#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/core/UI.h"

namespace cadence {

class GameObject;

// The bottom menu of the song list and the shop: switches between the two pages and shows a
// red dot on the shop button while a free shop reward waits.
class UIMainMenu : public UI {
public:
    enum class eMenu { eSonglist = 0, eShop = 1, eSetting = 2, eNone = 3 };

    static inline UIMainMenu* Instance = nullptr;

    GameObject* 商店红点 = nullptr;
    std::vector<GameObject*> 按钮;
    // The screen of each button.
    std::array<std::string, 3> uiList{"UIMain", "UIShop", "UISetting"};
    eMenu menuType = eMenu::eSonglist;

    // Each button shows its child "Enable" when it is the current page, else "Disabled".
    void Refresh();
    void RefreshRedPoint();
    void OnButton(int index);

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;
};

}  // namespace cadence
