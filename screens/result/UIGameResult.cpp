/*
 * Runs the screen after a round. Show takes the round's figures from the managers, fills the
 * texts, picks the first recommended song as the next one and starts ResultSequence, which walks
 * through score, stars, task panel, gift or music preview, and coins, with waits in between.
 * Animation events feed back in: one fills the song list, another sets `isShowOver`, which home,
 * next and replay check. The ways into the next song, free, by ticket or by video, meet in
 * OnAdRewarded, which loads the game scene. Coins are owed from Show on and paid by the sequence
 * or, if the player leaves sooner, by Hide.
 */
#include "screens/result/UIGameResult.h"

#include <algorithm>
#include <string>

#include "content/ResourcesManager.h"
#include "data/DataManager.h"
#include "data/EventName.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/UILocalization.h"
#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/items/ItemMgr.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/SceneObjMgr.h"
#include "platform/Analytics.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/RoutineRunner.h"
#include "platform/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UIMask.h"
#include "screens/overlays/UITop.h"
#include "screens/result/HitCoinRule.h"
#include "screens/result/UIItemTask.h"
#include "screens/rewards/UIRewardDestroy.h"
#include "screens/rewards/UIRewardNewSong.h"
#include "screens/round/RoundEvents.h"
#include "screens/round/UIGameMain.h"
#include "screens/songs/UIItemSongBtn.h"
#include "screens/songs/UIMain.h"
#include "screens/widgets/DisplayText.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/WidgetAccess.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

constexpr const char* kSongCellTemplate = "UI/UIItemSongBtn";
constexpr int kAllStars = 3;
// The song the one-time gift offers: the third row of the song table.
constexpr int kGiftSongRow = 2;

void Track(EventName event, const nlohmann::json& properties = nlohmann::json::object()) {
    RoundEvents::Track(event, properties);
}

void TrackClick(EventName event) {
    Track(event, {{"song_name", RoundEvents::SongName(DataManager::mCurrentSong)}});
}

// A missing list or an unknown name gives an empty vector, so callers can loop over the result
// without a test.
std::vector<GameObject*> Objects(ParamList* list, std::string_view name) {
    std::vector<GameObject*> objects;
    if (const auto* found = list ? list->FindSceneObjectArray(name) : nullptr)
        for (const Handle<GameObject>& object : *found)
            objects.push_back(object.Get());
    return objects;
}

}  // namespace

int UIGameResult::StarsEarned() {
    // The stars the HUD lit; without a HUD, the road's star moments passed (numbered from 1,
    // the next one to come).
    if (const UIGameMain* hud = UIGameMain::Instance())
        return std::clamp(hud->starIndex, 0, kAllStars);
    const RoadMgr* road = Existing<RoadMgr>();
    // An index of 1 gives 0 stars, 3 gives 2, and 4 or more gives all 3.
    return road ? std::clamp(road->starIndex - 1, 0, kAllStars) : 0;
}

// Without a game or a current song nothing is paid; a missing item or road manager just counts as
// 0 objects. Example: 70 hits over 20 items and 80 tiles is a ratio of 0.7, which pays 30, and
// difficulty level 2 makes that 30 * 6 = 180.
int UIGameResult::GetHitAddCoin() {
    const GameMgr* game = Existing<GameMgr>();
    const ItemMgr* items = Existing<ItemMgr>();
    const RoadMgr* road = Existing<RoadMgr>();
    const SongData* song = DataManager::mCurrentSong;
    if (!game || !song) return 0;
    const int itemCount = items ? items->itemLoad.Count : 0;
    const int tileCount = road ? road->roadLoad->RoadCount : 0;
    return HitCoinRule::GetHitAddCoin(game->HitNum, itemCount, tileCount, song->DifficultyLevel);
}

void UIGameResult::Init() {
    Instace = this;
    hostRegistration_.emplace(*this);
    ani.emplace(*this);
    滚动 = WidgetAccess::Find(paramList, "滚动列表");
    const std::vector<GameObject*> stars = Objects(paramList, "星星");
    // Stops at the shorter of the two, so a layout with fewer stars leaves the remaining slots
    // null.
    for (std::size_t i = 0; i < 星星.size() && i < stars.size(); ++i)
        星星[i] = stars[i];
    金币数量 = WidgetAccess::Find(paramList, "金币数量");
    分数 = WidgetAccess::Find(paramList, "分数");
    最高分 = WidgetAccess::Find(paramList, "最高分");
    歌名 = WidgetAccess::Find(paramList, "歌名");
    连击 = WidgetAccess::Find(paramList, "连击");
    击中 = WidgetAccess::Find(paramList, "击中");
    未击中 = WidgetAccess::Find(paramList, "未击中");
    激励币按钮 = WidgetAccess::Find(paramList, "激励币按钮");
    主界面按钮 = WidgetAccess::Find(paramList, "主界面按钮");
    下一关按钮 = {WidgetAccess::Find(paramList, "下一关按钮"),
                  WidgetAccess::Find(paramList, "下一关按钮2")};
    广告按钮显示 = Objects(paramList, "广告按钮显示");
    通过显示 = Objects(paramList, "通过显示");
    新手引导 = WidgetAccess::Find(paramList, "新手引导");
    金币条 = WidgetAccess::Find(paramList, "金币条");
    BindButtons();
    // The task panel is optional: 任务 stays null without it, and each later use has to test for
    // that.
    if (GameObject* panel = WidgetAccess::Find(paramList, "任务"))
        任务 = panel->GetComponent<UIItemTask>();
    if (任务) 任务->Init("UIGameResult");
    金币动画 = WidgetAccess::Find(paramList, "金币动画");
}

void UIGameResult::OnDestroy() {
    if (Instace == this) Instace = nullptr;
    hostRegistration_.reset();
}

void UIGameResult::HideHost() {
    if (UIMgr* ui = UIMgr::Instance(); ui && ui->Exist<UIGameResult>()) ui->Hide<UIGameResult>();
}

void UIGameResult::BindButtons() {
    WidgetAccess::OnClick(主界面按钮, [this] { OnHome(); });
    for (GameObject* next : 下一关按钮)
        WidgetAccess::OnClick(next, [this] { OnNext(); });
    WidgetAccess::OnClick(激励币按钮, [this] { OnRewardTicket(); });
    for (const char* replay : {"重玩按钮1", "重玩按钮2"})
        WidgetAccess::OnClick(WidgetAccess::Find(paramList, replay), [this] { OnReplay(); });
}

void UIGameResult::Show() {
    WidgetAccess::OnDragStart(滚动, [this] { isDrag = true; });
    const GameMgr* game = Existing<GameMgr>();
    // Has to come before the sequence starts: it clears the paid flag of the previous result and
    // fixes the accuracy coins that the sequence later shows.
    record_.Begin(game ? game->CoinCount : 0, GetHitAddCoin());
    ani->Show();

    if (const SceneObjMgr* scene = SceneObjMgr::Instance())
        WidgetAccess::SetActive(scene->MainCamera.Get(), false);
    WidgetAccess::SetActive(金币动画, false);

    songDatas = SongDataManager::Instance().GetRecommendedSongList();
    // Null when nothing is recommended, so code that uses the next song tests it first.
    Nextdata = songDatas.empty() ? nullptr : songDatas.front();

    UIMgr& ui = *UIMgr::Instance();
    if (ui.Exist<UIGameMain>()) ui.Hide<UIGameMain>();
    ShowCurrencyBar();
    CurrentData = DataManager::mCurrentSong;
    ui.Show("UIBg", ECanvas::ECanvasMain);

    ShowTexts();
    UIItemTask::isGetReward = false;
    RoutineRunner::Current().Start(ResultSequence(), this);

    const int score = game ? game->Score : 0;
    if (CurrentData)
        WidgetAccess::SetText(最高分,
                              std::to_string(ResultRecord::StoreBestScore(*CurrentData, score)));
    DisplayText::ShowSongTitle(歌名, CurrentData ? std::string_view(CurrentData->Name) : "");
    if (SoundManager* sound = Existing<SoundManager>())
        sound->PlaySound(StarsEarned() < kAllStars ? "gameFail" : "gameSucces", 1, false);

    const bool nextLocked = Nextdata && !Nextdata->IsUnLock();
    for (GameObject* mark : 广告按钮显示)
        WidgetAccess::SetActive(mark, nextLocked);

    IAdsManager::Current().ShowBanner();
    // The lambda captures nothing on purpose: the closure object dies at the end of this statement
    // while its coroutine is still waiting, so a captured value would be read after its lifetime.
    // It is started with UIMgr rather than with this screen.
    RoutineRunner::Current().Start(
        []() -> Routine {
            co_await Seconds{kInterstitialDelay};
            IAdsManager::Current().ShowInterstitialVideo(AdType::overpage);
        }(),
        UIMgr::Instance());

    // Read before ReportEnter raises the count. Read afterwards, the first result would already
    // see 1, and the guide would stay hidden while the home button appeared.
    const bool firstResult = DataManager::OpenSettlementCount() == 0;
    if (firstResult && !通过显示.empty()) WidgetAccess::SetActive(通过显示.front(), false);
    WidgetAccess::SetActive(主界面按钮, !firstResult);
    WidgetAccess::SetActive(新手引导, firstResult);
    ReportEnter();

    if (PlayerMgr* players = Existing<PlayerMgr>())
        if (Player* player = players->player.Get(); player && player->EndRoadAction) {
            // Taken out and cleared before the call, so the action runs once for each time it is
            // set, and one that installs a successor does not have it wiped afterwards. The
            // explicit null is needed because a moved-from std::function is left in an unspecified
            // state.
            auto action = std::move(player->EndRoadAction);
            player->EndRoadAction = nullptr;
            action();
        }
    isShowOver = false;
    ShowNextButtons();
}

void UIGameResult::ShowCurrencyBar() {
    UIMgr& ui = *UIMgr::Instance();
    if (UITop* bar = ui.Show<UITop>(ECanvas::ECanvasTop); bar && 金币条) bar->SetParent(金币条, 0);
}

void UIGameResult::ShowTexts() {
    const GameMgr* game = Existing<GameMgr>();
    // Shows the coins picked up on the road alone; the accuracy coins appear later through 金币动画.
    WidgetAccess::SetText(金币数量, std::to_string(game ? game->CoinCount : 0));
    // CountScore raises this from zero; a round without points skips the count and keeps the "0".
    WidgetAccess::SetText(分数, "0");
    WidgetAccess::SetText(连击, UILocalization::Name("result_combo", game ? game->MaxComboNum : 0));
    WidgetAccess::SetText(击中, UILocalization::Name("result_hit", game ? game->HitNum : 0));
    WidgetAccess::SetText(未击中, UILocalization::Name("result_miss", game ? game->MissNum : 0));
}

// Exactly one of the two buttons is offered: the ticket button when the next song is locked and a
// ticket is at hand, the next button in every other case. Behind the next button, a locked song
// leads to a video and an unlocked one starts directly.
void UIGameResult::ShowNextButtons() {
    const bool locked = Nextdata && !Nextdata->IsUnLock();
    const bool haveTicket = DataManager::RewardCount() > 0;
    // An unlocked next song starts from the next button; a ticket left over from an earlier
    // result must not stay offered.
    WidgetAccess::SetActive(下一关按钮[0], !locked || !haveTicket);
    WidgetAccess::SetActive(激励币按钮, locked && haveTicket);
}

void UIGameResult::ReportEnter() {
    // Tested before the increment below, so this event goes out for the first result only.
    if (DataManager::OpenSettlementCount() == 0) Track(EventName::nu_enter_overpage);
    DataManager::SetOpenSettlementCount(DataManager::OpenSettlementCount() + 1);
    const RoadMgr* road = Existing<RoadMgr>();
    Track(EventName::enter_overpage, {{"song_name", RoundEvents::SongName(CurrentData)},
                                      {"percent", road ? road->GetGameProgress() : 0.0f},
                                      {"star", StarsEarned()}});
}

// The list waits for the animation's "show2" event and one more frame; FillList then reads the
// songs that Show stored in `songDatas`.
void UIGameResult::PlayAction(const std::string& event) {
    if (event == "show2") RoutineRunner::Current().Start(ShowList(), UIMgr::Instance());
}

Routine UIGameResult::ShowList() {
    co_await NextFrame{};
    FillList();
}

void UIGameResult::FillList() {
    GameObject* content = 滚动 ? 滚动->FindChild("Content") : nullptr;
    if (!content) content = 滚动;
    if (!content) return;
    WidgetAccess::ScrollToTop(滚动);
    // Cells are kept from one result to the next and only the shortfall is spawned. If a spawn
    // fails, the loop below works with the cells there are.
    while (cells_.size() < songDatas.size()) {
        GameObject* cell = ObjectPool::Current().Spawn(kSongCellTemplate, content);
        if (!cell) break;
        cells_.push_back(cell);
    }
    // Stacks the rows downwards from the top edge. Three rows of height 100 land at 0, -100 and
    // -200, and the content height becomes 300. Cells beyond the song count are switched off and
    // take no room.
    float y = 0;
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        GameObject* cell = cells_[i];
        const bool used = i < songDatas.size();
        cell->SetActive(used);
        if (!used) continue;
        auto* item = cell->GetComponent<UIItemSongBtn>();
        if (!item) item = cell->AddComponent<UIItemSongBtn>();
        item->showUI = "UIGameResult";
        item->RefreshData(songDatas[i]);
        // Once the player has started dragging, the rows appear without their entry animation.
        if (!isDrag) RoutineRunner::Current().Start(item->PlayResultAni(static_cast<int>(i)), cell);
        if (auto* rect = cell->GetComponent<RectTransform>()) {
            rect->anchorMin = {0.0f, 1.0f};
            rect->anchorMax = {1.0f, 1.0f};
            rect->pivot = {0.5f, 1.0f};
            rect->anchoredPosition = {0.0f, -y};
            // Both vertical anchors sit at 1, so sizeDelta.y is the row's full height and not an
            // offset from its parent's.
            y += rect->sizeDelta.y;
        }
    }
    WidgetAccess::SetContentHeight(滚动, y);
}

Routine UIGameResult::ResultSequence() {
    // Taken before AddStars raises the total, because the task panel later counts up from this old
    // figure.
    preStarCount = DataManager::StarCount();
    // The panel moves only after the score and the stars; until then it reads where it starts.
    if (任务) 任务->ShowStart(preStarCount);
    const int stars = StarsEarned();
    // Stored ahead of the first wait, so a player who leaves during the count still keeps the
    // stars. The redraw message is sent only when the song's own best rose.
    if (CurrentData && ResultRecord::AddStars(*CurrentData, stars))
        Global::SendMessage(MessageName::SongItemRefresh);

    const GameMgr* game = Existing<GameMgr>();
    if (const int score = game ? game->Score : 0; score > 0) co_await CountScore(score);

    // All stars go back to idle first, which clears those lit by an earlier result. The earned
    // ones then light half a second apart: two stars take one second.
    for (GameObject* star : 星星)
        WidgetAccess::Play(star, "Idle");
    for (int i = 0; i < stars && i < kAllStars; ++i) {
        WidgetAccess::Play(星星[static_cast<std::size_t>(i)], "Star");
        if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySound("star", 1, false);
        co_await Seconds{0.5};
    }

    // The profile has held the new total since the start of the sequence; the panel and the bar
    // follow only now, after the stars have been seen.
    if (任务) 任务->RefreshData(preStarCount);
    if (UITop::Instance) UITop::Instance->RefreshStar();
    co_await NextFrame{};

    // One dialog at a time: a box the player opened meanwhile keeps the gift for a later
    // result (its play button would leave the box over the next song's screens).
    const bool boxOpen = UIMgr::Instance()->Exist<UIRewardDestroy>();
    // The preview music starts here only if no gift is offered and the task panel has no box ready
    // to claim.
    if (ResultRecord::OffersNewSongGift() && !boxOpen) {
        auto& songs = SongDataManager::Instance();
        UIRewardNewSong::ShowForSong(
            songs.GetAllCount() > kGiftSongRow ? &songs.GetItemIndex(kGiftSongRow) : nullptr);
        // Marks the gift as used even when the table has no row 2 and the dialog was given null,
        // so it is not offered again.
        DataManager::SetIsShowFirstPopReward(true);
    } else if (!任务 || !WidgetAccess::IsInteractable(任务->领取按钮)) {
        PlayMusic();
    }
    co_await Seconds{0.2};

    // The nudge must not cut the show animation short: its "Show" event is what lets the
    // buttons work, and its end sets the panel's size. With nothing to count it comes early.
    const Until shown{[this] {
        const Animator* animator = ani->animator;
        // Without an animator there is no state to wait for, so the sequence goes straight on.
        return !animator || (isShowOver && animator->state() != "Show");
    }};
    co_await shown;
    // Nor the hide animation of a player leaving: its end takes the screen off.
    if (Animator* animator = ani->animator; animator && animator->state() != "Hide")
        animator->SetTrigger("next");
    co_await Seconds{0.5};

    const int coins = record_.hitCoins();
    if (coins > 0) {
        if (GameObject* value = 金币动画 ? 金币动画->FindChild("value") : nullptr)
            WidgetAccess::SetText(value, std::to_string(coins));
        WidgetAccess::SetActive(金币动画, true);
        co_await Seconds{0.6};
        WidgetAccess::Play(金币动画, "Play");
        co_await Seconds{1.0};
    }
    WidgetAccess::Play(金币动画, "Hide");
    // Comes after the coin animation, so the bar counts up once the amount has been shown. It does
    // nothing if Hide has already paid.
    CreditCoins();
}

// Runs the score from 0 to its final value within one second and returns when the tween reports
// completion, so the stars cannot light before the number stands.
Routine UIGameResult::CountScore(int score) {
    AudioSource* counting = nullptr;
    if (SoundManager* sound = Existing<SoundManager>())
        counting = sound->PlaySound("计分", 1, true);
    // The source may be gone by the time the wait ends; the handle then gives null instead of a
    // dangling pointer.
    const Handle<AudioSource> countingSound(counting);
    // Shared between the tween's callback and the wait, so the flag stays valid for whichever of
    // the two lives longer.
    auto done = std::make_shared<bool>(false);
    Tweens::Current()
        .Count(分数 ? static_cast<const Object*>(分数) : this, 0.0f, static_cast<float>(score),
               1.0f,
               [this](float running) {
                   // The cast cuts off the fraction, so a running value of 99.8 reads 99.
                   WidgetAccess::SetText(分数, std::to_string(static_cast<int>(running)));
               })
        .OnComplete([done] { *done = true; });
    const Until counted{[done] { return *done; }};
    co_await counted;
    if (AudioSource* sound = countingSound.Get()) sound->Stop();
}

void UIGameResult::CreditCoins() {
    // Leaves early when paid, so the bar is not told to count up for a change that never comes.
    if (record_.isAddCoin) return;
    // Must be set before the coins are stored: the bar redraws on the store itself and would
    // otherwise jump to the new figure.
    if (UITop::Instance) UITop::Instance->isDymRefresh = true;
    record_.CreditCoins();
}

void UIGameResult::Hide() {
    WidgetAccess::OnDragStart(滚动, nullptr);
    // Pays what is still owed when the player leaves before the sequence gets there. It stands
    // ahead of the early returns below so that they cannot skip the payment.
    CreditCoins();
    // While the engine shuts down the pool is gone and the other screens go with it.
    UIMgr* ui = ObjectPool::HasCurrent() ? UIMgr::Instance() : nullptr;
    if (!ui) return;
    if (ui->GetUI("UIRewardNewSong")) ui->Hide("UIRewardNewSong");
    // Home opens the song list before the hide animation ends; the background and the bar
    // are the list's by then.
    if (ui->Exist<UIMain>()) return;
    for (const char* screen : {"UIBg", "UITop"})
        if (ui->GetUI(screen)) ui->Hide(screen);
}

void UIGameResult::Leave() {
    // The task panel's box would open over the next screen while this one hides; it stays
    // for the next result.
    if (任务) Tweens::Current().Kill(任务);
    ani->Hide();
}

void UIGameResult::OnHome() {
    if (!isShowOver) return;
    DataManager::SetClickSettlementHomeCount(DataManager::ClickSettlementHomeCount() + 1);
    Leave();
    IScene::LoadScene("SceneMain");
    TrackClick(EventName::click_overpage_return);
}

void UIGameResult::OnNext() {
    if (!isShowOver) return;
    // An unlocked song takes the same path as a rewarded video. Passing TryPlayGame makes the
    // round count as "free" instead of "ad".
    if (Nextdata && Nextdata->IsUnLock())
        OnAdRewarded(true, AdType::TryPlayGame);
    else
        AdClick();
    TrackClick(EventName::click_overpage_next);
}

void UIGameResult::OnRewardTicket() {
    // Spends one ticket, then goes on as if a video had been watched, so the round is marked "ad"
    // too.
    Global::AddReward(-1, "result");
    OnAdRewarded(true, AdType::UnlockSong);
}

void UIGameResult::OnReplay() {
    if (!isShowOver) return;
    Leave();
    // CurrentData is the song Show captured, so the replay loads that one whatever mCurrentSong
    // holds by now.
    DataManager::mCurrentSong = CurrentData;
    if (CurrentData) {
        CurrentData->ingame_scenes = "over";
        CurrentData->ingame_type = "free";
    }
    IScene::LoadScene("SceneGame");
    TrackClick(EventName::click_overpage_replay);
}

void UIGameResult::AdClick() {
    // Keeps taps away until the video answers. OnAdRewarded lifts the mask, so a path that
    // requests no video has to lift it itself.
    UIMask::Block();
    if (!DataManager::mCurrentSong) {
        GameDebug::LogError("mCurrentSong Is Null");
        UIMask::Unblock();  // no video comes
        return;
    }
    Track(EventName::ad_reward_click, {{"type", static_cast<int>(AdType::UnlockSong)}});
    IAdsManager::ShowRewardAd(AdType::UnlockSong, *this);
}

void UIGameResult::OnAdRewarded(bool rewarded, AdType type) {
    UIMask::Unblock();  // the video has answered
    // A refused or failed video ends here: the mask is already lifted and the screen stays open
    // for another choice.
    if (!rewarded || !Nextdata) return;
    Leave();
    DataManager::mCurrentSong = Nextdata;
    Nextdata->ingame_type = type == AdType::UnlockSong ? "ad" : "free";
    Nextdata->ingame_scenes = "over";
    // Unlocked before the message goes out, so list items that redraw on it find the new state.
    Nextdata->SetIsUnLock(true);
    Global::SendMessage(MessageName::SongItemRefresh);
    IScene::LoadScene("SceneGame");
}

void UIGameResult::PlayMusic() {
    if (!Nextdata) return;
    if (DataManager::IsMusicOn())
        if (ResourcesManager* resources = Existing<ResourcesManager>()) {
            // Loading may finish after this screen has gone, so the callback holds a handle
            // instead of `this`.
            const Handle<GameObject> self(&gameObject());
            resources->LoadAudio(
                Nextdata->MP3, nullptr,
                [self](const ResourcesManager::Audio& clip, const std::string& name) {
                    const GameObject* screen = self.Get();
                    // Drops the clip when loading failed, the screen is gone or hidden, or the
                    // sound manager no longer exists; otherwise the preview would start over
                    // another screen.
                    if (!clip || !screen || !screen->activeInHierarchy() ||
                        !Existing<SoundManager>())
                        return;
                    Existing<SoundManager>()->PlayMusic(name, true, 0, 1);
                });
        }
    // Done even with music switched off: the song is still marked as the current one and the play
    // buttons are told.
    DataManager::CurrentPlaySongID = Nextdata->SongId;
    Global::SendMessage(MessageName::PlayMusicBtn);
}

}  // namespace cadence
