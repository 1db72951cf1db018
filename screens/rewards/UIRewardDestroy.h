#pragma once

#include <array>
#include <functional>
#include <optional>
#include <random>

#include "platform/Routine.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"

namespace cadence {

class GameObject;
class SongData;

// The treasure box of the round task. A tap (or a wait) opens it: coins, and for box types 2
// and 3 maybe a song; a second tap (or wait) claims it. A won song's round starts at once.
// Built afresh for every box.
class UIRewardDestroy : public UI {
public:
    static inline UIRewardDestroy* Instance = nullptr;
    // The steps only move forward.
    enum EStep { kOpening = 0, kClosed = 1, kOpeningBox = 2, kRewardShown = 3, kClaimed = 4 };
    static constexpr double kAutoOpenSeconds = 2.5;
    static constexpr double kAutoClaimSeconds = 2.5;
    static constexpr double kOpenAnimationSeconds = 2.666;

    int Step = kOpening;
    bool isShowOver = false;
    int coin = 0;
    SongData* currentGetSongdata = nullptr;
    GameObject* currentBox = nullptr;
    // Runs once when the screen closes: true when a won song's round is starting.
    std::function<void(bool)> OKAction;
    std::optional<UIAni> ani;
    GameObject* 提示 = nullptr;
    GameObject* 金币个数 = nullptr;
    GameObject* 歌曲图标 = nullptr;
    std::array<GameObject*, 3> 宝箱{};

    // The random source of the draws; tests seed it.
    static inline std::mt19937 random{std::random_device{}()};

    void ShowAction() override;
    void PlayAction(const std::string& ani) override;

    // The box's type: the current round task's.
    static int CurrentTaskType();

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

private:
    void OnBackdropTap();
    void OpenBox();
    void DrawReward();
    void Claim();
    void Back(bool isHideOver);
    void ResumeResultMusic();
    Routine OpenLater();
    Routine ClaimLater();
    Routine IdleAfterOpening();
};

}  // namespace cadence
