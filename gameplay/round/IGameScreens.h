#pragma once

#include <functional>
#include <string_view>

#include "gameplay/round/ERoadResult.h"
#include "platform/CurrentImplementation.h"

namespace cadence {

class GameObject;

// What gameplay asks of the screens of a round. The screen layer implements it with the real
// loading screen, HUD, revive, pause and result screens; headless runs implement it with a
// round driver. While none is registered, calls do nothing.
class IGameScreens {
public:
    // An implementer holds one for as long as it shows the round.
    using Registration = CurrentImplementation<IGameScreens>;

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

    // First-play guide: the HUD's tip `index` (0..3), the tips hidden (faded when `fade`),
    // and the rewind cover, which runs `showAction` once it covers the view and `overAction`
    // once it has gone. Without a cover both run at once, so a rewind never hangs the round.
    virtual void ShowGuideTips(int /*index*/) {}
    virtual void SetUnActiveGuideTips(bool /*fade*/) {}
    virtual void ShowWaitLoadScene(std::function<void()> showAction,
                                   std::function<void()> overAction) {
        if (showAction) showAction();
        if (overAction) overAction();
    }

    // The screens registered last and still alive, else the ones that do nothing.
    static IGameScreens& Current();
};

}  // namespace cadence
