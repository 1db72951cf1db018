#pragma once

#include "screens/core/UI.h"

namespace cadence {

class GameObject;
class Text;

// The screen before a round: the song's name and best score, and the start button, which
// starts the round as soon as it is pressed.
class UIGameReady : public UI {
public:
    // Widgets of the screen's own tree, which lives as long as the screen.
    Text* 歌名 = nullptr;
    Text* 最高分 = nullptr;
    GameObject* 开始游戏按钮 = nullptr;
    GameObject* 返回按钮 = nullptr;
    GameObject* 角色选择按钮 = nullptr;

    // The start button's press: the HUD replaces this screen and play starts.
    void StartRound();
    // The back button: to the song list.
    void Back();

protected:
    void Init() override;
    void Show() override;
};

}  // namespace cadence
