#pragma once

#include "gameplay/round/IGameScreens.h"

namespace cadence {

// The screens of a round as the player sees them, opened through the screen manager:
// loading, pre-game, HUD, revive, resume overlay, pause and result. They are the current
// screens while they live.
class GameScreens : public IGameScreens {
public:
    void HideMain() override;
    void ShowLoading() override;
    void SetLoadingProgress(float progress, std::function<void()> done) override;
    void ShowLoadingBackButton() override;
    void HideLoading() override;
    void ShowTip(std::string_view key) override;
    void ShowBanner() override;
    void ShowGameReady() override;

    void PlayHitEff(ERoadResult result) override;
    void PlayStar(GameObject* star) override;

    void ShowRevive() override;
    void ShowCountDown(std::function<void()> overAction) override;
    void ShowPause() override;
    void ShowResult(bool isEnter) override;

private:
    Registration registration_{*this};
};

}  // namespace cadence
