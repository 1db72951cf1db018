#pragma once

#include <array>
#include <vector>

#include "screens/core/UI.h"
#include "screens/outfits/OutfitButtons.h"
#include "services/IAdRewarded.h"

namespace cadence {

class ActorData;
class GameObject;
class GameShopCell;
class GameShopScrollView;
class Text;

// The screen before a round: the song's name and best score, the start button, which starts
// the round as soon as it is pressed, and the outfit panel, three carousels (balls, roads,
// scenes) whose centred ball or road is put on the road at once, to equip or unlock there.
class UIGameReady : public UI, public IAdRewarded {
public:
    static constexpr int kTabCount = 3;  // balls, roads, scenes

    // Widgets of the screen's own tree, which lives as long as the screen.
    Text* 歌名 = nullptr;
    Text* 最高分 = nullptr;
    GameObject* 开始游戏按钮 = nullptr;
    GameObject* 返回按钮 = nullptr;
    GameObject* 角色选择按钮 = nullptr;
    GameObject* 角色选择 = nullptr;
    std::vector<GameObject*> 隐藏;
    std::vector<GameObject*> 选项;
    // By tab: balls "滚动", roads "块滚动", scenes "场景滚动".
    std::array<GameShopScrollView*, kTabCount> scrollViews{};
    int currentTag = 0;

    // The start button's press: the HUD replaces this screen and play starts.
    void StartRound();
    // The back button: to the song list.
    void Back();

    // The outfit button: the panel opens on its current tab.
    void OpenPanel();
    // The panel's back button: the panel closes and the equipped outfits return.
    void ClosePanel();
    void SetToggle(int target);
    // Previews the open tab's centred outfit and shows its button.
    void SelectRefresh();
    void BtnRefresh(const ActorData* data);
    void AdClick();
    void OnUseCoin();
    void OnAdRewarded(bool rewarded, AdType type) override;

protected:
    void Init() override;
    void Show() override;

private:
    // The centred cell of the open tab's carousel, or null.
    GameShopCell* CurrentCell() const;
    const ActorData* CurrentData() const;
    void Equip();
    // The row is now unlocked and selected: preview, carousels and other views follow.
    void Granted();
    void ReloadCarousels();
    void ApplyEquipped();
    void OnPanelEvent();
    static void ChangeModel(const ActorData* data);

    OutfitButtons buttons_;
};

}  // namespace cadence
