/*
 * Runs the song list screen: four tabs of recycled rows, the disc that follows the preview, and
 * the screens shown alongside. Init finds the widgets and binds callbacks, so it must come before
 * Show, which brings up the companion screens, resumes the preview and fills the current tab a
 * frame later. SetTab copies the tab's songs into its own vector and tells the list how many there
 * are; OnCell then answers the list by index from that vector. Rows and disc share DataManager's
 * current song and playing id, and PlayMusicBtn messages keep the disc in step.
 */
#include "screens/songs/UIMain.h"

#include "content/ResourcesManager.h"
#include "data/DailyReward.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/SpriteManager.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Animator.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/ObjectPool.h"
#include "platform/RoutineRunner.h"
#include "platform/text/Text.h"
#include "platform/ui/RecyclingScrollList.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UIMask.h"
#include "screens/overlays/UITop.h"
#include "screens/songs/DailyRewardOffer.h"
#include "screens/songs/SongPreview.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UnlockVideo.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

// BindTabs casts the position in this array to a Tab, so the names must stay in the order of the
// enum.
constexpr std::array<const char*, UIMain::kTabCount> kTabNames = {"主列表", "HOT列表", "喜欢列表",
                                                                  "解锁列表"};
constexpr glm::vec4 kCurrentTabColour{1.0f, 1.0f, 1.0f, 1.0f};                        // #FFFFFF
constexpr glm::vec4 kOtherTabColour{151 / 255.0f, 139 / 255.0f, 255 / 255.0f, 1.0f};  // #978bff

RecyclingScrollList* ListOf(GameObject* holder) {
    return holder ? holder->GetComponent<RecyclingScrollList>() : nullptr;
}

// Replaces the vector's contents with the map's songs in the map's own order. Only pointers are
// copied, so rows and catalogue work on the same songs.
template <class Map>
void CopySongs(const Map& songs, std::vector<SongData*>& into) {
    into.clear();
    for (const auto& [key, song] : songs)
        into.push_back(song);
}

}  // namespace

// Null when the tab's list was not found in the layout, so callers test the result.
RecyclingScrollList* UIMain::List(Tab tab) const {
    switch (tab) {
        case Tab::Main:
            return 滚动;
        case Tab::Hot:
            return HOT滚动;
        case Tab::Fav:
            return Fav滚动;
        case Tab::Unlocked:
            return 解锁滚动;
    }
    return nullptr;
}

// Returns a reference, because SetTab fills the very vector that OnCell later reads. The main tab
// uses lockedArray even when SetTab fills it with unlocked songs.
std::vector<SongData*>& UIMain::Songs(Tab tab) {
    switch (tab) {
        case Tab::Hot:
            return HotArray;
        case Tab::Fav:
            return FavArray;
        case Tab::Unlocked:
            return UnlockedArray;
        case Tab::Main:
            break;
    }
    return lockedArray;
}

void UIMain::Init() {
    Instance = this;
    showAni = WidgetAccess::AnimatorOf(&gameObject());
    滚动 = ListOf(WidgetAccess::Find(paramList, "滚动"));
    HOT滚动 = ListOf(WidgetAccess::Find(paramList, "HOT滚动"));
    Fav滚动 = ListOf(WidgetAccess::Find(paramList, "Fav滚动"));
    解锁滚动 = ListOf(WidgetAccess::Find(paramList, "解锁滚动"));
    // Must come after the four lists are found: BindCells asks List for them and skips a null one
    // without a callback.
    for (int tab = 0; tab < kTabCount; ++tab)
        BindCells(static_cast<Tab>(tab));
    每日奖励按钮 = WidgetAccess::Find(paramList, "每日奖励按钮");
    当前歌名 = WidgetAccess::Find(paramList, "当前歌名");
    当前歌图标 = WidgetAccess::Find(paramList, "当前歌图标");
    歌曲播放控制 = WidgetAccess::AnimatorOf(WidgetAccess::Find(paramList, "歌曲播放控制"));
    discMark_ = WidgetAccess::Find(paramList, "CD广告");
    BindTabs();
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "CD按钮"), [this] { OnDisc(); });
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "设置按钮"),
                          [] { UIMgr::Instance()->Show("UISetting", ECanvas::ECanvasMiddle); });
    WidgetAccess::OnClick(每日奖励按钮, [] { DailyRewardOffer::ShowReward(false, nullptr); });
}

void UIMain::OnDestroy() {
    // Clears the pointer only if it is still this screen's, so a newer instance that has taken
    // over stays registered.
    if (Instance == this) Instance = nullptr;
}

void UIMain::BindCells(Tab tab) {
    if (RecyclingScrollList* list = List(tab))
        list->SetCellCallback(
            [this, tab](GameObject& cell, int index) { OnCell(tab, cell, index); });
}

void UIMain::BindTabs() {
    for (int i = 0; i < kTabCount; ++i) {
        tabs_[static_cast<std::size_t>(i)] = WidgetAccess::Find(paramList, kTabNames[i]);
        // The loop index is captured by value; each button keeps its own tab after the loop has
        // ended.
        WidgetAccess::OnClick(tabs_[static_cast<std::size_t>(i)], [this, i] {
            CurrentView = static_cast<Tab>(i);
            SetTab(false);
            if (CurrentView == Tab::Fav) BackFav();
        });
    }
}

void UIMain::Show() {
    WidgetAccess::Play(&gameObject(), "show");
    // The ticket guide points at the first song of the main list. A player who holds a ticket and
    // hasn't seen the guide is therefore brought to that tab, whichever one was open before.
    if (DataManager::RewardCount() >= 1 && DataManager::IsFirstStoreToMainGuide()) {
        if (滚动) 滚动->JumpTo(1);
        if (CurrentView != Tab::Main) {
            CurrentView = Tab::Main;
            SetTab(false);
        }
    }
    ShowCompanions();
    // Hide removes this again by owner, so each Show adds it afresh without piling up listeners.
    MessageBus::Current().AddListener(
        MessageName::PlayMusicBtn, [this](std::optional<bool>) { OnPlayMusicBtn(); }, this);
    RoutineRunner::Current().Start(SetTabNextFrame(), this);
    RefreshDayRewardRedPoint();
    DataManager::SetIsEnterSongList(true);
    // The disc stands still until OnPlayMusicBtn finds a playing song and sets the speed to 1. The
    // delayed message at the end of this method triggers that for a preview resumed here.
    if (歌曲播放控制) 歌曲播放控制->speed = 0;
    ResumePreview();
    // The rating offer waits until the daily reward screen closes (or is not offered).
    DailyRewardOffer::ShowReward(true, [] {
        if (UIMain::Instance) UIMain::Instance->OfferRating();
    });
    DataManager::mCurrentSongStarNum = 0;
    MessageBus::Current().SendDelayed(MessageName::PlayMusicBtn, kPlayMusicBtnDelay, std::nullopt,
                                      this);
}

// The background goes to index 0 first, so the screen's own index is read after that move. The
// menu is then asked for one place above it: a screen at index 1 puts the menu at 2.
void UIMain::ShowCompanions() {
    UIMgr& ui = *UIMgr::Instance();
    ui.Show("UIBg", ECanvas::ECanvasMain, 0);
    ui.Show("UIMainMenu", ECanvas::ECanvasMain, static_cast<int>(gameObject().siblingIndex()) + 1);
    // The top bar is shown as a screen of its own and then moved into this screen's slot; without
    // the slot it stays where UIMgr put it.
    if (UITop* bar = ui.Show<UITop>(ECanvas::ECanvasMain))
        if (GameObject* slot = WidgetAccess::Find(paramList, "金币条")) bar->SetParent(slot, 0);
}

Routine UIMain::SetTabNextFrame() {
    co_await NextFrame{};
    SetTab(true);
}

// Picks up the preview remembered by id, where 0 means none. The song becomes current even if
// nothing is played, so the disc button has a song to start. Music that is already playing is left
// alone, and audio that isn't loaded is not fetched from here.
void UIMain::ResumePreview() {
    if (DataManager::CurrentPlaySongID == 0) return;
    SongData* song = SongDataManager::Instance().SondIdDic.Get(DataManager::CurrentPlaySongID);
    if (!song) return;
    DataManager::mCurrentSong = song;
    const SoundManager* sound = Existing<SoundManager>();
    const ResourcesManager* resources = Existing<ResourcesManager>();
    if (sound && !sound->isMusicPlaying() && resources && resources->GetAudio(song->MP3))
        SongPreview::Play(*song);
}

// Due from a settlement count of 3, while no offer has been counted and the current star number is
// at least 3. With counts of 3 and 0 and 3 stars it is due; once OfferRating raises OpenRate to 1
// it no longer is.
bool UIMain::RatingOfferDue() {
    return DataManager::OpenSettlementCount() > 2 && DataManager::OpenRate() <= 0 &&
           DataManager::mCurrentSongStarNum >= 3;
}

void UIMain::OfferRating() {
    if (!RatingOfferDue()) return;
    // The lambda must capture nothing: it is a temporary, gone by the time the coroutine resumes,
    // so captured values would dangle. The routine belongs to UIMgr rather than to this screen,
    // and it looks up both instances again after the wait.
    RoutineRunner::Current().Start(
        []() -> Routine {
            co_await Seconds{kRateUsDelay};
            // A player who went on to a round meanwhile is not interrupted; the offer counts
            // only once it is made.
            UIMgr* ui = UIMgr::Instance();
            if (!ui || !UIMain::Instance || !UIMain::Instance->isShow) co_return;
            DataManager::SetOpenRate(DataManager::OpenRate() + 1);
            ui->Show("UIRateUs", ECanvas::ECanvasMiddle);
        }(),
        UIMgr::Instance());
}

void UIMain::Hide() {
    // Drops the listeners first, so a PlayMusicBtn message still on its way no longer reaches a
    // hidden screen.
    if (MessageBus::HasCurrent()) MessageBus::Current().RemoveListeners(this);
    // While the engine shuts down the pool is gone and the other screens go with it.
    UIMgr* ui = ObjectPool::HasCurrent() ? UIMgr::Instance() : nullptr;
    if (!ui) return;
    // The companions shown by ShowCompanions are closed with this screen; one that is no longer up
    // is skipped.
    for (const char* screen : {"UIBg", "UIMainMenu", "UITop"})
        if (ui->GetUI(screen)) ui->Hide(screen);
}

void UIMain::SetTab(bool /*isInit: the list keeps its place either way*/) {
    SongDataManager& songs = SongDataManager::Instance();
    // Comes before the dictionaries are read, since each tab is filled from what they hold after
    // this call.
    songs.RefreshData();
    for (int tab = 0; tab < kTabCount; ++tab)
        if (RecyclingScrollList* list = List(static_cast<Tab>(tab)))
            list->gameObject().SetActive(static_cast<Tab>(tab) == CurrentView);
    std::vector<SongData*>& shown = Songs(CurrentView);
    switch (CurrentView) {
        case Tab::Main:
            // With nothing left to unlock the main tab lists the unlocked songs instead of going
            // empty: no locked and 40 unlocked songs give 40 rows.
            CopySongs(songs.LockDic.empty() ? songs.UnLockDic : songs.LockDic, shown);
            // Set before the list is told its count, because each row compares its song with this
            // pointer when it decides on the ticket guide. An empty list leaves no song to guide
            // to.
            UIItemSongBtn::guideRewardCoindata = shown.empty() ? nullptr : shown.front();
            break;
        case Tab::Hot:
            CopySongs(songs.HotDic, shown);
            break;
        case Tab::Fav:
            shown = songs.GetFavDic();
            break;
        case Tab::Unlocked:
            CopySongs(songs.UnLockDic, shown);
            break;
    }
    // The vector has to be full by now: the count sets which indexes the list may ask for, and
    // OnCell looks each of them up there.
    if (RecyclingScrollList* list = List(CurrentView))
        list->SetTotalCount(static_cast<int>(shown.size()));
    ColourTabs();
}

// Reloads the favourites at any time but resizes the list only while its tab is showing; otherwise
// SetTab does so when the tab is opened.
void UIMain::BackFav() {
    FavArray = SongDataManager::Instance().GetFavDic();
    if (CurrentView == Tab::Fav && Fav滚动)
        Fav滚动->SetTotalCount(static_cast<int>(FavArray.size()));
}

void UIMain::ColourTabs() {
    for (int i = 0; i < kTabCount; ++i) {
        GameObject* tab = tabs_[static_cast<std::size_t>(i)];
        if (auto* label = tab ? tab->GetComponentInChildren<Text>(true) : nullptr)
            label->color = static_cast<Tab>(i) == CurrentView ? kCurrentTabColour : kOtherTabColour;
    }
}

void UIMain::OnCell(Tab tab, GameObject& cell, int index) {
    const std::vector<SongData*>& songs = Songs(tab);
    // List indexes start at 1, so index 1 is songs[0]. With 12 songs, 0 and 13 are logged and the
    // cell is left as it was.
    if (index < 1 || index > static_cast<int>(songs.size())) {
        GameDebug::LogError("index" + std::to_string(index));
        return;
    }
    SongData* song = songs[static_cast<std::size_t>(index - 1)];
    // Remembers the row component of each cell, separately per tab, so a recycled cell goes
    // straight to RefreshData without another component lookup.
    auto& items = cellItems[static_cast<std::size_t>(tab)];
    if (const auto known = items.find(&cell); known != items.end()) {
        known->second->RefreshData(song);
        return;
    }
    auto* item = cell.GetComponent<UIItemSongBtn>();
    // A cell whose layout has no row component gets one here, the first time it is used.
    if (!item) item = cell.AddComponent<UIItemSongBtn>();
    item->showUI = "UIMain";  // before the first redraw: the guides belong to this list
    item->RefreshData(song);
    items.emplace(&cell, item);
}

// Brings the disc in line with the playing id. At 0 it only stops, keeping the last title and
// cover; an id missing from the catalogue changes nothing.
void UIMain::OnPlayMusicBtn() {
    if (DataManager::CurrentPlaySongID == 0) {
        if (歌曲播放控制) 歌曲播放控制->speed = 0;
        return;
    }
    const SongData* song =
        SongDataManager::Instance().SondIdDic.Get(DataManager::CurrentPlaySongID);
    if (!song) return;
    // The mark shows for a locked song, which is exactly when OnDisc asks for a video instead of
    // starting the round.
    WidgetAccess::SetActive(discMark_, !song->IsUnLock());
    DisplayText::ShowSongTitle(当前歌名, song->Name);
    if (const SpriteManager* sprites = SpriteManager::Instance())
        WidgetAccess::SetSprite(当前歌图标, sprites->GetIconSong(song->Cover));
    if (歌曲播放控制) 歌曲播放控制->speed = 1;
}

void UIMain::RefreshDayRewardRedPoint() {
    WidgetAccess::SetActive(每日奖励按钮 ? 每日奖励按钮->FindChild("redPoint") : nullptr,
                            DailyReward::IsGetReward(DailyReward::Today()));
}

// Acts on the current song, which a row's preview or ResumePreview has set, so it can still start
// a song whose preview was stopped. With no current song the tap does nothing.
void UIMain::OnDisc() {
    SongData* song = DataManager::mCurrentSong;
    if (!song) return;
    if (!song->IsUnLock()) {
        AdClick();
        return;
    }
    song->ingame_scenes = "home";
    song->ingame_type = "free";
    IScene::LoadScene("SceneGame");
}

void UIMain::AdClick() {
    UnlockVideo::Request(*this);
}

// Receives the answer to the disc's request; rows handle their own. The mask is lifted first, so a
// video without a reward also releases the screen. The song is whichever is current when the
// answer arrives.
void UIMain::OnAdRewarded(bool rewarded, AdType /*type*/) {
    UIMask::Unblock();
    SongData* song = DataManager::mCurrentSong;
    if (!rewarded || !song) return;
    song->SetIsUnLock(true);
    song->ingame_scenes = "home";
    song->ingame_type = "ad";
    // Sent before the screen is hidden, because rows listen only while they are enabled.
    Global::SendMessage(MessageName::SongItemRefresh);
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->GetUI("UIMain")) ui->Hide("UIMain");
    IScene::LoadScene("SceneGame");
}

}  // namespace cadence
