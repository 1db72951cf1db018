#include "screens/songs/UIItemSongBtn.h"

#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SpriteManager.h"
#include "gameplay/level/IScene.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {

void UIItemSongBtn::FindWidgets() {
    if (found_) return;
    found_ = true;
    auto* list = gameObject().GetComponent<ParamList>();
    图标 = WidgetAccess::Find(list, "图标");
    歌名 = WidgetAccess::Find(list, "歌名");
    作者 = WidgetAccess::Find(list, "作者");
    播放按钮 = WidgetAccess::Find(list, "播放按钮");
    广告播放按钮 = WidgetAccess::Find(list, "广告播放按钮");
    if (const auto* stars = list ? list->FindSceneObjectArray("星星") : nullptr)
        for (const Handle<GameObject>& star : *stars)
            星星.push_back(star.Get());
    结算动画 = list ? list->FindSceneObject("结算动画", false) : nullptr;
    WidgetAccess::OnClick(播放按钮, [this] { OnPlay(); });
    WidgetAccess::OnClick(广告播放按钮, [this] { OnPlay(); });
}

void UIItemSongBtn::Start() {
    // Once per pooled life: the listener goes with the life.
    MessageBus::Current().AddListener(
        MessageName::SongItemRefresh, [this](std::optional<bool>) { RefreshData(mData); }, this);
}

void UIItemSongBtn::RefreshData(SongData* song) {
    FindWidgets();
    mData = song;
    if (!song) return;
    if (const SpriteManager* sprites = SpriteManager::Instance())
        WidgetAccess::SetSprite(图标, sprites->GetIconSong(song->Cover));
    WidgetAccess::SetText(歌名, DisplayText::SongTitle(song->Name));
    WidgetAccess::SetText(作者, song->Author);
    const bool unlocked = song->IsUnLock();
    WidgetAccess::SetActive(播放按钮, unlocked);
    WidgetAccess::SetActive(广告播放按钮, !unlocked);
    const int stars = song->StarNum();
    for (std::size_t i = 0; i < 星星.size(); ++i)
        WidgetAccess::SetActive(星星[i], static_cast<int>(i) < stars);
}

Routine UIItemSongBtn::PlayResultAni(int i) {
    FindWidgets();
    if (isFistPlayAni || !结算动画) co_return;
    isFistPlayAni = true;
    co_await Seconds{kResultAniStep * i};
    WidgetAccess::Play(结算动画, "play");
}

void UIItemSongBtn::OnPlay() {
    if (!mData) return;
    if (mData->IsUnLock()) {
        OnAdRewarded(true, AdType::TryPlayGame);
        return;
    }
    IAdsManager::ShowRewardAd(AdType::UnlockSong, *this);
}

void UIItemSongBtn::OnAdRewarded(bool rewarded, AdType type) {
    if (!rewarded || !mData) return;
    DataManager::mCurrentSong = mData;
    mData->ingame_type = type == AdType::UnlockSong ? "ad" : "free";
    mData->ingame_scenes = showUI == "UIGameResult" ? "over" : "home";
    mData->SetIsUnLock(true);
    RefreshData(mData);
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetUI(showUI)) ui->Hide(showUI);
    IScene::LoadScene("SceneGame");
}

}  // namespace cadence
