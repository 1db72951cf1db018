/*
 * Swaps the settings screen for the calibration tool and back: Show activates the tool, and the
 * tool's closeEvent leads to Close, which restores the settings.
 */
#include "menus/settings/UIGameMusicDelay.h"

#include "data/DataManager.h"
#include "gameplay/music/SoundManager.h"
#include "menus/settings/MusicDelayTool.h"
#include "platform/GameObject.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/Existing.h"
#include "services/IAdsManager.h"

namespace cadence {

void UIGameMusicDelay::Init() {
    GameObject* holder = gameObject().FindDescendant("处理工具");
    tool = holder ? holder->GetComponent<MusicDelayTool>() : nullptr;
    if (tool) tool->closeEvent = [this] { Close(); };
}

void UIGameMusicDelay::Show() {
    UIMgr::Instance()->Hide("UISetting");
    // The tool deactivates itself when it closes, so each showing must activate it again.
    if (tool) tool->gameObject().SetActive(true);
    IAdsManager::Current().ShowBanner();
}

void UIGameMusicDelay::Close() {
    IAdsManager::Current().HideBanner();
    UIMgr& ui = *UIMgr::Instance();
    ui.Show("UISetting", ECanvas::ECanvasMiddle);
    // Undoes the pause made in MusicDelayTool::OnEnable, under the same music setting.
    if (DataManager::IsMusicOn())
        if (SoundManager* sound = Existing<SoundManager>()) sound->UnPauseMusic();
    ui.Hide<UIGameMusicDelay>();
}

}  // namespace cadence
