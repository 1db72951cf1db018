/*
 * Presents a gifted song, previews its audio and then either closes or starts a round with it.
 * ShowForSong shows the screen and fills in the song and its widgets, and ShowAction loads the
 * audio of the song set there. Close gives the music back to the host, while Confirm makes the
 * song current, hides the host and loads the game scene.
 */
#include "screens/rewards/UIRewardNewSong.h"

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SpriteManager.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "screens/core/MessageName.h"
#include "screens/core/UIMgr.h"
#include "screens/rewards/IRewardHost.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

UIRewardNewSong* UIRewardNewSong::ShowForSong(SongData* data) {
    UIMgr* ui = UIMgr::Instance();
    auto* gift = ui ? ui->Show<UIRewardNewSong>(ECanvas::ECanvasTop) : nullptr;
    // Null means the screen couldn't be shown; without data it is returned as opened, with nothing
    // unlocked or filled in.
    if (!gift || !data) return gift;
    gift->mData = data;
    // Unlocking here lets the player keep the song even after closing without playing. The message
    // follows the unlock, so that listeners read the new state.
    data->SetIsUnLock(true);
    Global::SendMessage(MessageName::SongItemRefresh);
    WidgetAccess::SetActive(gift->新手引导, true);
    if (const SpriteManager* sprites = SpriteManager::Instance())
        WidgetAccess::SetSprite(gift->图标, sprites->GetIconSong(data->Cover));
    DisplayText::ShowSongTitle(gift->歌名, data->Name);
    WidgetAccess::SetText(gift->歌曲作者, data->Author);
    return gift;
}

void UIRewardNewSong::Init() {
    Instance = this;
    ani.emplace(*this);
    歌名 = WidgetAccess::Find(paramList, "歌名");
    歌曲作者 = WidgetAccess::Find(paramList, "歌曲作者");
    图标 = WidgetAccess::Find(paramList, "图标");
    新手引导 = WidgetAccess::Find(paramList, "新手引导");
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "蒙版"), [this] { Close(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "关闭按钮"), [this] { Close(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "确定按钮"), [this] { Confirm(); });
}

void UIRewardNewSong::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void UIRewardNewSong::ShowAction() {
    ResourcesManager* resources = Existing<ResourcesManager>();
    if (!mData || !resources) return;
    // Loading may finish after the screen is gone, so the callback keeps a handle instead of this
    // and looks the object up again.
    const Handle<GameObject> self(&gameObject());
    resources->LoadAudio(mData->MP3, nullptr,
                         [self](const ResourcesManager::Audio& clip, const std::string& name) {
                             const GameObject* gift = self.Get();
                             SoundManager* sound = Existing<SoundManager>();
                             // A failed load, a hidden or destroyed screen or a missing sound
                             // manager leaves the current music playing.
                             if (!clip || !gift || !gift->activeInHierarchy() || !sound) return;
                             sound->StopMusic();
                             sound->PlayMusic(name, true, 0, 1);
                         });
}

void UIRewardNewSong::Close() {
    ani->Hide();
    IRewardHost::Current().PlayMusic();
}

void UIRewardNewSong::Confirm() {
    if (mData) {
        mData->ingame_scenes = "pop";
        mData->ingame_type = "free";
        DataManager::mCurrentSong = mData;
        DataManager::CurrentPlaySongID = mData->SongId;
    }
    UIMgr* ui = UIMgr::Instance();
    if (ui && ui->Exist<UIRewardNewSong>()) ui->Hide<UIRewardNewSong>();
    RunOnce(OKAction);
    // The host leaves instead of resuming its preview, because a round is starting.
    IRewardHost::Current().HideHost();
    IScene::LoadScene("SceneGame");
}

}  // namespace cadence
