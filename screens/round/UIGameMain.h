#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "gameplay/round/ERoadResult.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/RoutineRunner.h"
#include "screens/core/UI.h"

namespace cadence {

class Animator;
class EffectPlay;
class GameObject;
class RectTransform;
class Slider;
class Text;

// The HUD of a round: progress bar with three star slots, hit feedback, combo, score, score
// popups, the first-play guide tips and the pause button. A judged landing turns into combo
// and score here.
class UIGameMain : public UI {
public:
    static constexpr int kStarSlots = 3;
    static constexpr float kProgressPeriod = 0.1f;
    static constexpr float kPopupStagger = 0.03f;  // between popups that start together
    static constexpr float kPopupTime = 0.75f;
    static constexpr float kPopupRise = 50;
    static constexpr float kStarFlightTime = 1;
    static constexpr float kTipFadeTime = 0.2f;
    static constexpr double kLastTipTime = 3;
    // Where score popups come from (the "添加分数" widget marks where they start).
    static constexpr std::string_view kScorePopupTemplate = "UI/Item/UIItemScorePopup";

    // The HUD made last, or null. Screens are reused, so it stays while hidden.
    static UIGameMain* Instance() { return instance_; }

    // Widgets of the HUD's own tree, which lives as long as the HUD.
    Slider* 进度 = nullptr;
    std::vector<GameObject*> 星星;  // each slot's first child is its lit image
    Animator* 击中动画 = nullptr;
    EffectPlay* 击中特效 = nullptr;
    Text* 连击 = nullptr;
    Text* 分数 = nullptr;
    Text* 添加分数 = nullptr;
    RectTransform* 星星动画 = nullptr;
    Animator* 新手提示界面 = nullptr;
    Text* 新手提示 = nullptr;
    GameObject* 新手动画 = nullptr;
    std::vector<Handle<GameObject>> 添加分数列表;  // popups in flight, oldest first
    int starIndex = 0;

    // Feedback of one judgement; a perfect raises the combo and scores, a good breaks it.
    void PlayHitEff(ERoadResult result);
    // Flies a star from `star` (null: the ball) into the next slot.
    void PlayStar(GameObject* star);
    void ShowGuideTips(int guideIndx);
    void SetUnActiveGuideTips(bool isAni);
    // Turns every star slot off.
    void Reset();
    // One popup: `dataStr` is a kind letter ("N", "D", "S"), an underscore and the points.
    void PlaAddScoreEff(const std::string& dataStr);

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void LookUp();
    void SpreadStarSlots();
    void OnPauseClick();
    Routine RefreshProgress();
    Routine HideLastTipLater();
    void LightSlot(int slot);

    GameObject* pauseButton_ = nullptr;
    RoutineId progressRoutine_;
    RoutineId lastTipRoutine_;
    static inline UIGameMain* instance_ = nullptr;
};

}  // namespace cadence
