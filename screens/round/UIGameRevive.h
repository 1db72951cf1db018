#pragma once

#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "screens/core/UI.h"
#include "services/IAdRewarded.h"

namespace cadence {

class GameObject;

// The offer after a death: revive with a reward ticket (when the player owns any) or with a
// rewarded video, within a five-second countdown. Declining or running out ends the round.
class UIGameRevive : public UI, public IAdRewarded {
public:
    static constexpr int kCountdownStart = 5;
    static constexpr double kInterstitialDelay = 0.1;

    // The screen made last, or null. Screens are reused, so it stays while hidden.
    static UIGameRevive* Instance() { return instance_; }

    // Widgets of the screen's own tree, which lives as long as the screen.
    GameObject* 谢谢按钮 = nullptr;    // decline
    GameObject* 激励币按钮 = nullptr;  // revive with a ticket
    GameObject* 广告按钮 = nullptr;    // revive with a video
    GameObject* AdIcon = nullptr;
    int index = 4;  // the number on show
    RoutineId countdownHandle;

    // The video path, also bound to the ad button.
    void AdClick();
    void OnAdRewarded(bool rewarded, AdType type) override;

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void StartCountdown();
    void StopCountdown();
    Routine Countdown();
    void Decline();
    void ReviveWithTicket();

    static inline UIGameRevive* instance_ = nullptr;
};

}  // namespace cadence
