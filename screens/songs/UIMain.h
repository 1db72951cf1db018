#pragma once

#include <array>
#include <unordered_map>
#include <vector>

#include "platform/Routine.h"
#include "screens/core/UI.h"
#include "services/IAdRewarded.h"

namespace cadence {

class Animator;
class GameObject;
class RecyclingScrollList;
class SongData;
class UIItemSongBtn;

// The song list, the menus' home screen: four lists of songs behind four tabs (the locked
// songs, the hot ones, the favourites, the unlocked ones), a header with the song being
// previewed on a spinning disc, the settings and daily reward buttons, and the bottom menu
// and currency bar that come with it.
class UIMain : public UI, public IAdRewarded {
public:
    static inline UIMain* Instance = nullptr;

    enum class Tab { Main, Hot, Fav, Unlocked };
    static constexpr int kTabCount = 4;
    static constexpr double kPlayMusicBtnDelay = 0.3;
    static constexpr double kRateUsDelay = 0.5;

    RecyclingScrollList* 滚动 = nullptr;
    RecyclingScrollList* HOT滚动 = nullptr;
    RecyclingScrollList* Fav滚动 = nullptr;
    RecyclingScrollList* 解锁滚动 = nullptr;
    Tab CurrentView = Tab::Main;
    GameObject* 每日奖励按钮 = nullptr;
    Animator* showAni = nullptr;
    GameObject* 当前歌名 = nullptr;
    GameObject* 当前歌图标 = nullptr;
    Animator* 歌曲播放控制 = nullptr;
    std::vector<SongData*> lockedArray, HotArray, FavArray, UnlockedArray;
    std::array<std::unordered_map<const GameObject*, UIItemSongBtn*>, kTabCount> cellItems;

    // Rebuilds the lock split and fills the current tab's list.
    void SetTab(bool isInit);
    // Re-reads the favourites; redraws their list when it is the current tab.
    void BackFav();
    // Asks for a rewarded video that unlocks and starts the current song.
    void AdClick();
    void OnAdRewarded(bool rewarded, AdType type) override;
    void RefreshDayRewardRedPoint();
    // Whether the rating screen is due: more than two results seen, never offered before,
    // and three stars for the last song.
    static bool RatingOfferDue();

    RecyclingScrollList* List(Tab tab) const;
    std::vector<SongData*>& Songs(Tab tab);

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void BindTabs();
    void BindCells(Tab tab);
    void OnCell(Tab tab, GameObject& cell, int index);
    void ColourTabs();
    void OnPlayMusicBtn();
    void OnDisc();
    void ShowCompanions();
    void ResumePreview();
    void OfferRating();
    Routine SetTabNextFrame();

    std::array<GameObject*, kTabCount> tabs_{};
    GameObject* discMark_ = nullptr;  // "CD广告"
};

}  // namespace cadence
