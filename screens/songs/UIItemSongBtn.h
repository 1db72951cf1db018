#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "services/IAdRewarded.h"

namespace cadence {

class GameObject;
class SongData;
class Switcher;

// One song row of the song list and of the result screen: cover, title, artist, badges,
// difficulty, stars, and the buttons of its state (start a free or bought song; unlock a
// locked one with coins, a reward ticket or a rewarded video; preview it, downloading its
// audio first with the progress on the row; mark it as a favourite). Rows of the result
// screen's list play an entrance animation the first time they are used.
class UIItemSongBtn : public Component, public IAdRewarded {
public:
    // The first song of the song list's main list; the ticket guide points at it.
    static inline const SongData* guideRewardCoindata = nullptr;

    SongData* mData = nullptr;
    std::string showUI;  // the host screen: "UIMain" or "UIGameResult"
    GameObject* 图标 = nullptr;
    GameObject* 歌名 = nullptr;
    GameObject* 作者 = nullptr;
    GameObject* 播放按钮 = nullptr;
    GameObject* 广告播放按钮 = nullptr;
    GameObject* 金币播放按钮 = nullptr;
    GameObject* 激励币按钮 = nullptr;
    GameObject* 金币值 = nullptr;
    std::vector<GameObject*> 星星;
    GameObject* 星星父节点 = nullptr;
    GameObject* 锁 = nullptr;
    Switcher* switcher = nullptr;  // the favourite mark
    GameObject* 喜欢按钮 = nullptr;
    GameObject* 热度标签 = nullptr;
    GameObject* 新歌标签 = nullptr;
    GameObject* 暂停音乐 = nullptr;
    GameObject* 播放音乐 = nullptr;
    GameObject* 播放背景 = nullptr;
    GameObject* 正常背景 = nullptr;
    GameObject* 下载进度显示 = nullptr;
    GameObject* 下载进度 = nullptr;
    GameObject* 下载进度数字 = nullptr;
    GameObject* 难度 = nullptr;
    GameObject* 难度类型 = nullptr;
    GameObject* 结算动画 = nullptr;
    GameObject* 新手蒙版 = nullptr;
    GameObject* 激励币新手 = nullptr;
    bool isFistPlayAni = false;

    static constexpr double kResultAniStep = 0.1;

    void RefreshData(SongData* song);
    // The previewing look (stop button, playing background) or the normal one.
    void FreshState(bool isPlay);
    // Asks for a rewarded video that unlocks and starts the song.
    void AdClick();
    // Unlocks with coins, or tells the player there are not enough.
    void OnUseCoin();
    // The entrance animation of the row at list position `i`, once per row.
    Routine PlayResultAni(int i);
    void OnAdRewarded(bool rewarded, AdType type) override;

    // Previews the song: at once when its audio is loaded, else after the download, with
    // the progress on whichever row shows the song being fetched. A finished download
    // previews the song it fetched, even when this row shows another song by then.
    void StartPreview();
    // The download group: the percentage of `progress` (0..1), or hidden.
    void ShowDownload(float progress);
    void HideDownload();
    // True while the host screen is on screen (preview callbacks are ignored otherwise).
    bool HostShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    // On first use: a row made by the pool has its layout's references only once it is
    // placed.
    void FindWidgets();
    void BindButtons();
    void ShowButtons(bool unlocked);
    void ShowDifficulty();
    bool OnSongList() const;
    void ShowCoinGuide();
    void ShowTicketGuide();
    void PutBackFromGuide(GameObject* button, GameObject* mask);
    void OnPlay();
    void OnTicket();
    void OnFavourite();
    void OnStopPreview();
    bool ShowsTheDownload() const;
    void OnPreviewProgress(float progress);
    static void OnPreviewLoaded(UIItemSongBtn* item, bool loaded, const std::string& name);

    bool found_ = false;
};

}  // namespace cadence
