#pragma once

#include <vector>

#include "screens/core/UI.h"

namespace cadence {

class GameObject;
class UILanguageItem;

// The language list: one row per language the text table offers; tapping a row switches
// the game's language at once.
class UILan : public UI {
public:
    static constexpr const char* kRowTemplate = "UI/Item/UILanguageItem";

    GameObject* listParent = nullptr;  // "列表父节点"
    std::vector<UILanguageItem*> itemList;
    bool isInit = false;

    // Makes or reuses a row per language and brings the current one near the top.
    void Refresh();

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
};

}  // namespace cadence
