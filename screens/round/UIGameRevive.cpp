/*
 * Runs the choice after a death as a race between a countdown and the buttons. Show offers either
 * the ticket or the video and starts the countdown from the top. Both ways of reviving end in
 * OnAdRewarded, which hides the screen and calls GameRevive; declining and running out hide it and
 * call GameOver(false). Hide stops the countdown, so a choice made in time cancels the pending
 * game over.
 */
#include "screens/round/UIGameRevive.h"

#include "data/DataManager.h"
#include "data/Global.h"
#include "gameplay/music/SoundManager.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "platform/GameDebug.h"
#include "platform/GameObject.h"
#include "screens/core/ParamList.h"
#include "screens/core/UIMgr.h"
#include "screens/overlays/UIMask.h"
#include "screens/round/RoundEvents.h"
#include "screens/round/Widgets.h"
#include "services/IAdsManager.h"

namespace cadence {
namespace {

void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The interstitial is asked for a moment after the screen appears, whatever the screen does
// meanwhile.
Routine RequestInterstitialLater() {
    co_await Seconds{UIGameRevive::kInterstitialDelay};
    IAdsManager::Current().ShowInterstitialVideo(AdType::revive);
}

}  // namespace

void UIGameRevive::Init() {
    instance_ = this;
    谢谢按钮 = paramList->FindSceneObject("谢谢按钮", true);
    激励币按钮 = paramList->FindSceneObject("激励币按钮", true);
    广告按钮 = paramList->FindSceneObject("广告按钮", true);
    AdIcon = paramList->FindSceneObject("AdIcon", true);
    Widgets::OnClick(广告按钮, [this] { AdClick(); });
    Widgets::OnClick(激励币按钮, [this] { ReviveWithTicket(); });
    Widgets::OnClick(谢谢按钮, [this] { Decline(); });
    SetActive(谢谢按钮, false);
}

void UIGameRevive::Show() {
    // One of the two revive buttons shows at a time: owning a ticket replaces the video offer.
    const bool hasTickets = DataManager::RewardCount() > 0;
    SetActive(广告按钮, !hasTickets);
    SetActive(激励币按钮, hasTickets);
    SetActive(AdIcon, true);
    RoutineRunner::Current().Start(RequestInterstitialLater());
    IAdsManager::Current().ShowBanner();
    index = kCountdownStart;
    StartCountdown();
    const RoadMgr* road = RoadMgr::HasInstance() ? RoadMgr::Instance() : nullptr;
    RoundEvents::Track(EventName::enter_revive,
                       {{"song_name", RoundEvents::SongName(DataManager::mCurrentSong)},
                        {"percent", road ? road->GetGameProgress() : 0.0f}});
}

void UIGameRevive::Hide() {
    IAdsManager::Current().HideBanner();
    StopCountdown();
}

void UIGameRevive::OnDestroy() {
    // A newer screen may already have taken instance_, and its pointer must survive the
    // destruction of this one.
    if (instance_ == this) instance_ = nullptr;
}

void UIGameRevive::StartCountdown() {
    countdownHandle = RoutineRunner::Current().Start(Countdown(), this);
}

void UIGameRevive::StopCountdown() {
    // Hidden as the engine closes, the routine goes with the engine.
    if (countdownHandle && RoutineRunner::HasCurrent())
        RoutineRunner::Current().Stop(countdownHandle);
    countdownHandle = {};
}

Routine UIGameRevive::Countdown() {
    SetActive(谢谢按钮, true);
    Text* digits = Widgets::TextOf(paramList->FindSceneObject("倒计时", true));
    // From 5 the digits read 5, 4, 3, 2, 1, with a sound and a one-second wait each; at 0 the loop
    // ends without showing it. The number lives in the screen, not in the routine, so a restarted
    // countdown goes on from where it stopped.
    while (index != 0) {
        if (digits) Widgets::SetText(digits, std::to_string(index));
        SoundManager::Instance()->PlaySound("daojishi", 1, false);
        co_await Seconds{1};
        --index;
    }
    // Cleared before hiding, because Hide calls StopCountdown, which would otherwise stop this
    // routine while it still has GameOver to call.
    countdownHandle = {};
    UIMgr::Instance()->Hide<UIGameRevive>();
    GameMgr::Instance()->GameOver(false);
}

void UIGameRevive::Decline() {
    UIMgr::Instance()->Hide<UIGameRevive>();
    GameMgr::Instance()->GameOver(false);
}

void UIGameRevive::ReviveWithTicket() {
    // Relies on Show, which offers this button when the ticket count is above zero. From here on a
    // ticket counts as a watched video.
    Global::AddReward(-1, "revive");
    OnAdRewarded(true, AdType::revive);
}

void UIGameRevive::AdClick() {
    // Stopped first, so the round cannot run out while the video plays.
    StopCountdown();
    UIMask::Block();
    const std::string songName = RoundEvents::SongName(DataManager::mCurrentSong);
    RoundEvents::Track(EventName::click_revive, {{"song_name", songName}});
    if (!DataManager::mCurrentSong) {
        GameDebug::LogError("mCurrentSong Is Null");
        // No video comes: the blocker would cover the decline button for good.
        UIMask::Unblock();
        return;
    }
    RoundEvents::Track(EventName::ad_reward_click, {{"type", static_cast<int>(AdType::revive)}});
    IAdsManager::ShowRewardAd(AdType::revive, *this);
}

void UIGameRevive::OnAdRewarded(bool rewarded, AdType /*type*/) {
    // The blocker shown for the video has done its work either way.
    UIMask::Unblock();
    if (!rewarded) {
        // A countdown stopped at 3 shows 3 again for a full second.
        StartCountdown();
        return;
    }
    UIMgr::Instance()->Hide<UIGameRevive>();
    GameMgr::Instance()->GameRevive();
}

}  // namespace cadence
