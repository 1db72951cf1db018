/*
 * Draws one song row and carries out what its buttons ask for. RefreshData is the centre: it takes
 * the song, looks up the widgets on first use and sets every state from the song's data, so a
 * recycled row can be given another song at any time. Rows don't call each other; they share the
 * playing and downloading song ids in DataManager and announce changes through MessageBus, and
 * each enabled row then redraws itself. The three ways to unlock, by coins, ticket or video, meet
 * in OnAdRewarded, which unlocks the song and starts the game scene.
 */
#include "screens/songs/UIItemSongBtn.h"

#include <array>
#include <cmath>
#include <glm/glm.hpp>
#include <optional>

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/SpriteManager.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/MessageBus.h"
#include "platform/text/Text.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/localization/LocalizationText.h"
#include "screens/overlays/UIMask.h"
#include "screens/overlays/UITipsDestroy.h"
#include "screens/songs/SongPreview.h"
#include "screens/songs/UnlockVideo.h"
#include "screens/views/Switcher.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {
namespace {

// The showUI value that allows the guides; it must match the name the list screen writes into its
// rows.
constexpr std::string_view kSongList = "UIMain";

struct Difficulty {
    const char* key;
    std::optional<glm::vec4> colour;  // none: the label keeps its colour
};

// Splits a 0xRRGGBB number into channels from 0 to 1 with full alpha: 0x59d776 gives 89, 215 and
// 118, so about 0.35, 0.84 and 0.46.
constexpr glm::vec4 Rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f, static_cast<float>(hex & 0xff) / 255.0f,
            1.0f};
}

// Indexed by the song's DifficultyLevel, so the order matters: level 2 picks "Hard" and its pink.
const std::array<Difficulty, 4> kDifficulties{{
    {"Easy", Rgb(0x59d776)},
    {"Normal", Rgb(0x54c9ff)},
    {"Hard", Rgb(0xff77ea)},
    {"mad", std::nullopt},
}};

// The first song of the catalogue that is still locked.
const SongData* FirstLockedSong() {
    for (const auto& [id, song] : SongDataManager::Instance().SondIdDic)
        if (!song->IsUnLock()) return song;
    // With every song unlocked there is no match, and ShowCoinGuide then finds no row to point at.
    return nullptr;
}

}  // namespace

void UIItemSongBtn::FindWidgets() {
    // The flag goes up before the lookups, so they run once even when widgets are missing. A
    // second pass would append the stars again and bind every button twice.
    if (found_) return;
    found_ = true;
    auto* list = gameObject().GetComponent<ParamList>();
    const auto find = [list](std::string_view name) { return WidgetAccess::Find(list, name); };
    // For widgets that a row's layout may lack; the code using them tests for null.
    const auto optional = [list](std::string_view name) {
        return list ? list->FindSceneObject(name, false) : nullptr;
    };
    图标 = find("图标");
    歌名 = find("歌名");
    作者 = find("作者");
    播放按钮 = find("播放按钮");
    广告播放按钮 = find("广告播放按钮");
    金币播放按钮 = find("金币播放按钮");
    激励币按钮 = find("激励币按钮");
    金币值 = find("金币值");
    if (const auto* stars = list ? list->FindSceneObjectArray("星星") : nullptr)
        for (const Handle<GameObject>& star : *stars)
            星星.push_back(star.Get());
    星星父节点 = find("星星父节点");
    锁 = find("锁");
    if (GameObject* mark = find("喜欢标签")) switcher = mark->GetComponent<Switcher>();
    喜欢按钮 = find("喜欢按钮");
    热度标签 = find("热度标签");
    新歌标签 = find("新歌标签");
    暂停音乐 = find("暂停音乐");
    播放音乐 = find("播放音乐");
    播放背景 = find("播放背景");
    正常背景 = find("正常背景");
    下载进度显示 = find("下载进度显示");
    下载进度 = find("下载进度");
    下载进度数字 = find("下载进度数字");
    难度 = find("难度");
    难度类型 = find("难度类型");
    结算动画 = optional("结算动画");
    新手蒙版 = optional("新手蒙版");
    激励币新手 = optional("激励币新手");
    // Hidden until ShowButtons and the download state decide otherwise, so a row without a song
    // shows neither.
    WidgetAccess::SetActive(激励币按钮, false);
    WidgetAccess::SetActive(下载进度显示, false);
    BindButtons();
}

void UIItemSongBtn::BindButtons() {
    WidgetAccess::OnClick(播放按钮, [this] { OnPlay(); });
    WidgetAccess::OnClick(广告播放按钮, [this] {
        // The other unlocking buttons leave this to OnAdRewarded; here the song is made current
        // before the video is even requested.
        DataManager::mCurrentSong = mData;
        AdClick();
    });
    WidgetAccess::OnClick(金币播放按钮, [this] { OnUseCoin(); });
    WidgetAccess::OnClick(激励币按钮, [this] { OnTicket(); });
    WidgetAccess::OnClick(喜欢按钮, [this] { OnFavourite(); });
    WidgetAccess::OnClick(暂停音乐, [this] { OnStopPreview(); });
    WidgetAccess::OnClick(播放音乐, [this] { StartPreview(); });
    WidgetAccess::OnClick(新手蒙版, [this] { PutBackFromGuide(金币播放按钮, 新手蒙版); });
    WidgetAccess::OnClick(激励币新手, [this] { PutBackFromGuide(激励币按钮, 激励币新手); });
}

// Rows hear the preview and song messages while they are enabled: a row the list has put
// away is redrawn when it is placed again.
void UIItemSongBtn::OnEnable() {
    FindWidgets();
    MessageBus& bus = MessageBus::Current();
    // The message carries no song: each row compares its own with CurrentPlaySongID, so one
    // broadcast lights the new row and resets the old one. Senders must therefore set the id
    // first.
    bus.AddListener(
        MessageName::PlayMusicBtn,
        [this](std::optional<bool>) {
            if (mData) FreshState(mData->SongId == DataManager::CurrentPlaySongID);
        },
        this);
    // Redrawing with the same song keeps an open guide in place, since RefreshData takes guides
    // down only when the song changes.
    bus.AddListener(
        MessageName::SongItemRefresh, [this](std::optional<bool>) { RefreshData(mData); }, this);
}

// Removes both listeners by their owner. Their callbacks hold a bare this, so they must not
// outlive the row; without a bus there is nothing to remove.
void UIItemSongBtn::OnDisable() {
    if (MessageBus::HasCurrent()) MessageBus::Current().RemoveListeners(this);
}

void UIItemSongBtn::Start() {
    RefreshData(mData);
}

void UIItemSongBtn::OnDestroy() {
    // The download mark lives on the song, not on the row, and would otherwise outlast the row
    // that was showing it.
    if (mData) mData->isDownLoad = false;
}

// Gives the row its song, or redraws it when the song is the same. A null song is stored and the
// guides are taken down, but the rest of the row keeps its last look.
void UIItemSongBtn::RefreshData(SongData* song) {
    FindWidgets();
    // A guide stays on its row until tapped, through the redraws that follow its showing;
    // a row recycled for another song gives it up.
    if (song != mData) {
        PutBackFromGuide(金币播放按钮, 新手蒙版);
        PutBackFromGuide(激励币按钮, 激励币新手);
    }
    mData = song;
    if (!song) return;
    ShowCoinGuide();

    const bool unlocked = song->IsUnLock();
    WidgetAccess::SetActive(喜欢按钮, unlocked);
    WidgetAccess::SetActive(switcher ? &switcher->gameObject() : nullptr, unlocked);
    if (switcher) switcher->SetIsOn(song->IsFav());
    WidgetAccess::SetActive(星星父节点, unlocked);
    // Both tests are needed: the flag says that progress has arrived for this song, the id that it
    // is the latest one asked for. An earlier download thus loses its bar once another starts.
    WidgetAccess::SetActive(下载进度显示,
                            song->isDownLoad && song->SongId == DataManager::CurrentDownSongID);
    WidgetAccess::SetActive(锁, false);
    WidgetAccess::SetActive(热度标签, song->CornerLabe == 1);
    WidgetAccess::SetActive(新歌标签, song->CornerLabe == 2);

    if (const SpriteManager* sprites = SpriteManager::Instance())
        WidgetAccess::SetSprite(图标, sprites->GetIconSong(song->Cover));
    DisplayText::ShowSongTitle(歌名, song->Name);
    DisplayText::ShowSongTitle(作者, song->Author);

    ShowButtons(unlocked);
    WidgetAccess::SetText(金币值, std::to_string(song->UnlockNum));
    const int stars = song->StarNum();
    // Lights the stars from the left: a StarNum of 2 turns on indexes 0 and 1 and turns off the
    // rest.
    for (std::size_t i = 0; i < 星星.size(); ++i)
        WidgetAccess::SetActive(星星[i], static_cast<int>(i) < stars);
    FreshState(song->SongId == DataManager::CurrentPlaySongID);
    ShowDifficulty();
    // Must follow ShowButtons, because the ticket guide appears only if the ticket button has just
    // been made active.
    ShowTicketGuide();
}

// Chooses the buttons from the lock state. An unlocked or free song gets the play button. A locked
// coin song keeps its coin button and adds one more: the ticket button when RewardCount is at
// least 1, the video button when it is 0.
void UIItemSongBtn::ShowButtons(bool unlocked) {
    const bool forCoins = !unlocked && mData->LockType() == EUnlockType::eCoin;
    const bool haveTicket = DataManager::RewardCount() > 0;
    WidgetAccess::SetActive(播放按钮, unlocked || mData->LockType() == EUnlockType::eFree);
    WidgetAccess::SetActive(广告播放按钮, forCoins && !haveTicket);
    WidgetAccess::SetActive(金币播放按钮, forCoins);
    // A recycled row must not keep the ticket of the locked song it showed before.
    WidgetAccess::SetActive(激励币按钮, forCoins && haveTicket);
}

// A level outside the table leaves the label untouched. The text goes through the localization
// key, so it follows the language, while the colour is set directly on the label.
void UIItemSongBtn::ShowDifficulty() {
    const int level = mData->DifficultyLevel;
    if (level < 0 || level >= static_cast<int>(kDifficulties.size()) || !难度) return;
    const Difficulty& difficulty = kDifficulties[static_cast<std::size_t>(level)];
    if (auto* localized = 难度->GetComponent<LocalizationText>())
        localized->ChangeKey(difficulty.key);
    if (auto* label = 难度->GetComponent<Text>(); label && difficulty.colour)
        label->color = *difficulty.colour;
}

// The guides are the song list's first-visit help; rows of the result screen never show them.
bool UIItemSongBtn::OnSongList() const {
    return showUI == kSongList;
}

// Lifts the coin button into the guide's mask on the row of the first locked song. The flag is
// cleared as soon as the guide shows, so it appears once and later redraws skip this.
void UIItemSongBtn::ShowCoinGuide() {
    if (!OnSongList() || !新手蒙版 || !金币播放按钮 || !DataManager::IsGuideFirstEnterMain())
        return;
    if (FirstLockedSong() != mData) return;
    金币播放按钮->SetParent(新手蒙版);
    新手蒙版->SetActive(true);
    DataManager::SetIsGuideFirstEnterMain(false);
}

void UIItemSongBtn::ShowTicketGuide() {
    if (!OnSongList() || !激励币新手 || !激励币按钮 || !激励币按钮->activeSelf()) return;
    // The guide belongs to a song, not to a position: the row qualifies only while it shows the
    // song that UIMain::SetTab put at the front of the main list.
    if (!DataManager::IsFirstStoreToMainGuide() || guideRewardCoindata != mData) return;
    激励币按钮->SetParent(激励币新手);
    激励币新手->SetActive(true);
    DataManager::SetIsFirstStoreToMainGuide(false);
}

// A guide holds its button above its dim; the tap puts it back one place before the mask.
void UIItemSongBtn::PutBackFromGuide(GameObject* button, GameObject* mask) {
    if (!button || !mask) return;
    // Only a button that really sits under the mask is moved, so this can be called on rows with
    // no guide open, as the button handlers and RefreshData do.
    if (button->parent() == mask) {
        button->SetParent(mask->parent());
        button->SetSiblingIndex(mask->siblingIndex());
    }
    mask->SetActive(false);
}

void UIItemSongBtn::FreshState(bool isPlay) {
    // Public and callable before the first RefreshData, so it makes sure the widgets have been
    // looked up.
    FindWidgets();
    WidgetAccess::SetActive(暂停音乐, isPlay);
    WidgetAccess::SetActive(播放背景, isPlay);
    WidgetAccess::SetActive(播放音乐, !isPlay);
    WidgetAccess::SetActive(正常背景, !isPlay);
}

void UIItemSongBtn::ShowDownload(float progress) {
    WidgetAccess::SetActive(下载进度显示, true);
    WidgetAccess::SetFill(下载进度, progress);
    // Rounded down, so 100% appears only when progress reaches 1: 0.426 reads 42%.
    WidgetAccess::SetText(下载进度数字,
                          std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%");
}

void UIItemSongBtn::HideDownload() {
    WidgetAccess::SetActive(下载进度显示, false);
}

// Previews at once if the audio is loaded, otherwise records the song as the one being fetched and
// loads it. The song becomes current in both cases, so the disc on the song list acts on it too.
void UIItemSongBtn::StartPreview() {
    ResourcesManager* resources = Existing<ResourcesManager>();
    if (!mData || !resources) return;
    DataManager::mCurrentSong = mData;
    if (resources->GetAudio(mData->MP3)) {
        SongPreview::Play(*mData);
        // Set before the message goes out, because the listening rows and the disc read the id to
        // decide what to show.
        DataManager::CurrentPlaySongID = mData->SongId;
        Global::SendMessage(MessageName::PlayMusicBtn);
        return;
    }
    DataManager::CurrentDownSongID = mData->SongId;
    // Redraws the rows now, so that one still showing an earlier download hides its bar.
    Global::SendMessage(MessageName::SongItemRefresh);
    // The row may be recycled for another song, or gone, before the answer comes.
    const Handle<UIItemSongBtn> row(this);
    resources->LoadAudio(
        mData->MP3,
        [row](float progress) {
            if (UIItemSongBtn* item = row.Get(); item && item->HostShown())
                item->OnPreviewProgress(progress);
        },
        [row](const ResourcesManager::Audio& clip, const std::string& name) {
            OnPreviewLoaded(row.Get(), clip != nullptr, name);
        },
        false);
}

bool UIItemSongBtn::ShowsTheDownload() const {
    return mData && mData->SongId == DataManager::CurrentDownSongID;
}

// Progress comes to the row that started the download. If that row has since taken another song,
// or a newer download has begun, it hides the bar instead of showing a percentage that isn't its
// own.
void UIItemSongBtn::OnPreviewProgress(float progress) {
    if (!ShowsTheDownload()) {
        HideDownload();
        return;
    }
    ShowDownload(progress);
    // Set so that a redraw between two progress reports keeps the bar visible.
    mData->isDownLoad = true;
}

// Static because the row may no longer exist: item can be null, and the song is then found by the
// audio name alone. That lookup comes first so the song's download mark is cleared even when the
// row is gone or its screen is closed.
void UIItemSongBtn::OnPreviewLoaded(UIItemSongBtn* item, bool loaded, const std::string& name) {
    SongData* fetched = SongDataManager::Instance().MusicNameDic.Get(name);
    // Whatever the outcome, the song is no longer being fetched: a row drawn later must not
    // show a stale percentage.
    if (fetched) fetched->isDownLoad = false;
    if (!item || !item->HostShown()) return;
    if (loaded && fetched) {
        DataManager::CurrentPlaySongID = fetched->SongId;
        Global::SendMessage(MessageName::PlayMusicBtn);
        Global::SendMessage(MessageName::SongItemRefresh);
        SongPreview::Play(*fetched);
    } else if (loaded && item->mData) {
        DataManager::CurrentPlaySongID = item->mData->SongId;
        item->mData->isDownLoad = false;
    }
    if (item->ShowsTheDownload()) item->ShowDownload(1.0f);
    item->HideDownload();
}

bool UIItemSongBtn::HostShown() const {
    const UIMgr* ui = UIMgr::Instance();
    // Looks the host up by name, so showUI must hold the exact name the screen is registered
    // under.
    return ui && ui->GetUI(showUI);
}

Routine UIItemSongBtn::PlayResultAni(int i) {
    FindWidgets();
    if (isFistPlayAni || !结算动画) co_return;
    // Set before the wait, so a second call during the delay returns at once instead of queuing
    // the animation twice.
    isFistPlayAni = true;
    // Staggers the rows: position 0 starts without delay, position 3 after 0.3 seconds.
    co_await Seconds{kResultAniStep * i};
    WidgetAccess::Play(结算动画, "play");
}

void UIItemSongBtn::OnPlay() {
    if (!mData) return;
    DataManager::mCurrentSong = mData;
    mData->ingame_type = "free";
    // HostShown has already checked that the UIMgr instance exists, so it is used here without
    // another test.
    if (HostShown()) UIMgr::Instance()->Hide(showUI);
    mData->ingame_scenes = showUI == "UIGameResult" ? "over" : "home";
    IScene::LoadScene("SceneGame");
}

void UIItemSongBtn::AdClick() {
    UnlockVideo::Request(*this);
}

void UIItemSongBtn::OnUseCoin() {
    PutBackFromGuide(金币播放按钮, 新手蒙版);
    if (!mData) return;
    // The unlock depends on PayCost's result. A paid unlock goes through the same path as a
    // rewarded video, with AdType::coin so that ingame_type becomes "coin".
    if (Global::PayCost(ECostType::Gem, mData->UnlockNum, true))
        OnAdRewarded(true, AdType::coin);
    else
        UITipsDestroy::ShowTip("not_enough_coins", true);
}

void UIItemSongBtn::OnTicket() {
    PutBackFromGuide(激励币按钮, 激励币新手);
    // Checked again on the tap, since the count may have dropped since the button was drawn.
    if (!mData || DataManager::RewardCount() < 1) return;
    Global::AddReward(-1, "songlist");
    OnAdRewarded(true, AdType::UnlockSong);
}

void UIItemSongBtn::OnFavourite() {
    if (!mData) return;
    mData->SetIsFav(!mData->IsFav());
    if (switcher) switcher->SetIsOn(mData->IsFav());
    // The same song can have a row in several lists, and the message brings those that are enabled
    // up to date.
    Global::SendMessage(MessageName::SongItemRefresh);
}

void UIItemSongBtn::OnStopPreview() {
    if (SoundManager* sound = Existing<SoundManager>()) sound->StopMusic();
    // An id of 0 means that no song is previewing, so every row answers the message with its
    // normal look.
    DataManager::CurrentPlaySongID = 0;
    Global::SendMessage(MessageName::PlayMusicBtn);
}

void UIItemSongBtn::OnAdRewarded(bool rewarded, AdType type) {
    // Runs before the checks, so the screen is released even when no reward was earned or the row
    // has no song.
    UIMask::Unblock();
    if (!rewarded || !mData) return;
    DataManager::mCurrentSong = mData;
    // Only coins are told apart: a ticket arrives as AdType::UnlockSong and is recorded as "ad",
    // just like a video.
    mData->ingame_type = type == AdType::coin ? "coin" : "ad";
    mData->ingame_scenes = showUI == "UIGameResult" ? "over" : "home";
    mData->SetIsUnLock(true);
    // Redraws with the song now unlocked, replacing the coin, ticket and video buttons with the
    // play button.
    RefreshData(mData);
    if (HostShown()) UIMgr::Instance()->Hide(showUI);
    IScene::LoadScene("SceneGame");
}

}  // namespace cadence
