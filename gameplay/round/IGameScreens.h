#pragma once

#include <functional>
#include <string_view>

#include "gameplay/round/ERoadResult.h"

namespace cadence {

class GameObject;

// What gameplay asks of the screens of a round. The screen layer implements it with the real
// loading screen, HUD, revive, pause and result screens; headless runs implement it with a
// round driver. Until one is installed, calls do nothing.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;

    // Loading: hide the song list, show the loading screen (unless it is there), move its bar
    // (`done` runs once the bar has arrived), offer its back button, hide it.
    virtual void HideMain() {}
    virtual void ShowLoading() {}
    virtual void SetLoadingProgress(float /*progress*/, std::function<void()> done) {
        if (done) done();
    }
    virtual void ShowLoadingBackButton() {}
    virtual void HideLoading() {}
    // A localised tip by key ("ad_not_ready", "network_error").
    virtual void ShowTip(std::string_view /*key*/) {}
    // The banner advertisement shown under the loading screen.
    virtual void ShowBanner() {}
    // The pre-game screen whose start button starts the round.
    virtual void ShowGameReady() {}

    // HUD: judgement feedback, which also scores (see HitScore), and a star flying from
    // `star` (null: from the ball) into the next slot.
    virtual void PlayHitEff(ERoadResult /*result*/) {}
    virtual void PlayStar(GameObject* /*star*/) {}

    // The revive offer after a death; the resume overlay that runs `overAction` on the
    // player's tap; the pause dialog; the result screen (`isEnter`: the end was reached).
    virtual void ShowRevive() {}
    virtual void ShowCountDown(std::function<void()> /*overAction*/) {}
    virtual void ShowPause() {}
    virtual void ShowResult(bool /*isEnter*/) {}

    static IGameScreens& Current();
    // Installs the screens (null: back to doing nothing). The caller keeps ownership.
    static void SetCurrent(IGameScreens* screens);
};

}  // namespace cadence
