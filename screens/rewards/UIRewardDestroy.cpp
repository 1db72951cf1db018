/*
 * Runs the reward box as a chain of steps kept in Step. Taps, timed routines and animation events
 * push the chain on, and OpenBox and Claim each check the step first, so whichever trigger comes
 * second does nothing. The reward is drawn when the box opens, but the coins are added only in
 * Back, which also runs OKAction. A won song goes through the EndSong animation first, and its
 * event starts the round.
 */
#include "screens/rewards/UIRewardDestroy.h"

#include <chrono>
#include <string>

#include "data/DataManager.h"
#include "data/Global.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/Sprite.h"
#include "data/SpriteManager.h"
#include "data/TaskDataManager.h"
#include "data/UILocalization.h"
#include "gameplay/level/IScene.h"
#include "gameplay/music/SoundManager.h"
#include "platform/Audio.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"
#include "screens/core/MessageName.h"
#include "screens/core/ParamList.h"
#include "screens/result/RoundTask.h"
#include "screens/rewards/BoxRewardDraw.h"
#include "screens/rewards/IRewardHost.h"
#include "screens/widgets/Existing.h"
#include "screens/widgets/RunOnce.h"
#include "screens/widgets/WidgetAccess.h"

namespace cadence {

// Looks the task up afresh on each call, so the answer can change once OKAction has advanced the
// task; 0 means no task.
int UIRewardDestroy::CurrentTaskType() {
    const TaskData* task = RoundTask(TaskDataManager::Instance()).Current();
    return task ? task->TaskType : 0;
}

void UIRewardDestroy::Init() {
    Instance = this;
    ani.emplace(*this);
    提示 = WidgetAccess::Find(paramList, "提示");
    金币个数 = WidgetAccess::Find(paramList, "金币个数");
    歌曲图标 = WidgetAccess::Find(paramList, "歌曲图标");
    if (const auto* boxes = paramList ? paramList->FindSceneObjectArray("宝箱") : nullptr)
        for (std::size_t i = 0; i < 宝箱.size() && i < boxes->size(); ++i)
            宝箱[i] = (*boxes)[i].Get();
    WidgetAccess::OnClick(WidgetAccess::Find(paramList, "蒙版"), [this] { OnBackdropTap(); });
}

void UIRewardDestroy::OnDestroy() {
    // A newer screen may have taken Instance over already, and its pointer must survive this one's
    // end.
    if (Instance == this) Instance = nullptr;
}

void UIRewardDestroy::Show() {
    Step = kOpening;
    isShowOver = false;
    SoundManager* sound = Existing<SoundManager>();
    if (sound) sound->StopMusic();
    // The background sound is put on the music source directly, and only when sound is switched
    // on.
    if (AudioSource* music = sound ? sound->musicSource() : nullptr;
        music && DataManager::IsSoundOn()) {
        music->SetClip(Audio::Current().LoadClip("Sounds/背景声"));
        music->volume = 1;
        music->loop = true;
        music->Play();
    }
    currentGetSongdata = nullptr;
    coin = 0;
    WidgetAccess::SetText(提示, UILocalization::Name("tap_to_open"));
    WidgetAccess::SetActive(提示, false);
    WidgetAccess::SetActive(金币个数, false);
    const int type = CurrentTaskType();
    currentBox = nullptr;
    for (std::size_t i = 0; i < 宝箱.size(); ++i) {
        // The box index is the type minus one; without a task the type is 0, so no box shows and
        // currentBox stays null.
        const bool current = static_cast<int>(i) == type - 1;
        WidgetAccess::SetActive(宝箱[i], current);
        if (current) currentBox = 宝箱[i];
    }
    ani->Show();
}

// Makes the box ready to open, by tap or by timeout. Until this runs, isShowOver keeps
// OnBackdropTap from doing anything.
void UIRewardDestroy::ShowAction() {
    isShowOver = true;
    WidgetAccess::SetActive(提示, true);
    Step = kClosed;
    RoutineRunner::Current().Start(OpenLater(), this);
}

Routine UIRewardDestroy::OpenLater() {
    co_await Seconds{kAutoOpenSeconds};
    // If a tap opened the box during the wait, the step has moved on and this call returns at
    // once.
    OpenBox();
}

void UIRewardDestroy::OnBackdropTap() {
    if (!isShowOver) return;
    // Each acts only in its own step, so one tap does one of them.
    if (Step == kClosed) {
        OpenBox();
        return;
    }
    // Claim accepts only kRewardShown, so a tap while the box is still opening has no effect.
    Claim();
}

void UIRewardDestroy::OpenBox() {
    if (Step != kClosed) return;
    if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySound("宝箱打开", 1, false);
    WidgetAccess::Play(currentBox, "open");
    // The box's clip only squashes it; the open lid is a picture of its own.
    WidgetAccess::SetSprite(currentBox,
                            Sprite{"UI", "box_" + std::to_string(CurrentTaskType()) + "_open"});
    DrawReward();
    Step = kOpeningBox;
    RoutineRunner::Current().Start(IdleAfterOpening(), this);
}

// Changes only the box's animation and leaves Step alone, so a claim doesn't depend on it.
Routine UIRewardDestroy::IdleAfterOpening() {
    co_await Seconds{kOpenAnimationSeconds};
    WidgetAccess::Play(currentBox, "open_idle");
}

void UIRewardDestroy::DrawReward() {
    const int type = CurrentTaskType();
    SongData* candidate = nullptr;
    // The candidate is picked before the coins are drawn, and both are handed the same random
    // source, so swapping them could change what a given seed yields.
    if (BoxRewardDraw::OffersSong(type)) candidate = SongDataManager::Instance().GetBoxSong(random);
    coin = BoxRewardDraw::Coins(type, std::uniform_int_distribution<int>(0, 99)(random));
    int secondDraw = 0;
    if (type == 2) {
        // Type 2 reseeds the shared source from the clock, so a seed set beforehand governs the
        // candidate and the coins but not the song chance.
        random.seed(static_cast<std::mt19937::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count()));
        secondDraw = std::uniform_int_distribution<int>(0, 99)(random);
    }
    // Without a candidate there is no song, even on a winning draw; the coins are unaffected.
    if (candidate && BoxRewardDraw::WinsSong(type, secondDraw)) currentGetSongdata = candidate;
    // The song's card shows only with a song.
    WidgetAccess::SetActive(歌曲图标, currentGetSongdata != nullptr);
    if (currentGetSongdata) {
        if (const SpriteManager* sprites = SpriteManager::Instance())
            WidgetAccess::SetSprite(歌曲图标, sprites->GetIconSong(currentGetSongdata->Cover));
        // CoinSong and Coin are also the event names that PlayAction waits for before the reward
        // can be claimed.
        WidgetAccess::Play(&gameObject(), "CoinSong");
    } else {
        WidgetAccess::Play(&gameObject(), "Coin");
    }
    WidgetAccess::SetText(金币个数, std::to_string(coin));
    WidgetAccess::SetActive(金币个数, coin > 0);
}

void UIRewardDestroy::PlayAction(const std::string& event) {
    if (event == "Coin" || event == "CoinSong") {
        // From here a tap or the ClaimLater timeout can claim the reward.
        Step = kRewardShown;
        WidgetAccess::SetText(提示, UILocalization::Name("tap_to_claim"));
        RoutineRunner::Current().Start(ClaimLater(), this);
    } else if (event == "EndMove") {
        if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySound("卡片旋转", 1, false);
    } else if (event == "BoxDown") {
        if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySound("宝箱落地", 1, false);
    } else if (event == "EndSong" && currentGetSongdata) {
        // The song becomes current and unlocked before the game scene loads. Back(true) then adds
        // the coins and tells OKAction that a round is starting.
        currentGetSongdata->ingame_scenes = "taskreward";
        DataManager::mCurrentSong = currentGetSongdata;
        currentGetSongdata->SetIsUnLock(true);
        // Sent after the unlock, so that listeners read the new state.
        Global::SendMessage(MessageName::SongItemRefresh);
        IScene::LoadScene("SceneGame");
        Back(true);
    }
    UI::PlayAction(event);
}

Routine UIRewardDestroy::ClaimLater() {
    co_await Seconds{kAutoClaimSeconds};
    Claim();
}

void UIRewardDestroy::Claim() {
    // Taps and ClaimLater both arrive here; the first moves the step on, so the reward can't be
    // claimed twice.
    if (Step != kRewardShown) return;
    Step = kClaimed;
    if (currentGetSongdata) {
        // With a song, closing is left to the EndSong event, and the coins are added there too.
        WidgetAccess::Play(&gameObject(), "EndSong");
        if (SoundManager* sound = Existing<SoundManager>()) sound->PlaySound("卡片移动", 1, false);
        return;
    }
    // Without a song no round starts, so the host gets its preview back.
    ResumeResultMusic();
    Back(false);
}

void UIRewardDestroy::ResumeResultMusic() {
    IRewardHost::Current().PlayMusic();
}

void UIRewardDestroy::Back(bool isHideOver) {
    ani->Hide();
    Global::AddCoin(coin, "");
    // Zeroed once added, so that a further call can't pay the same coins again.
    coin = 0;
    // Comes last because the handler may advance the task, after which CurrentTaskType describes
    // the next box.
    RunOnce(OKAction, isHideOver);
}

}  // namespace cadence
