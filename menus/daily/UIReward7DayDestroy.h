#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/Sprite.h"
#include "screens/core/UI.h"
#include "screens/core/UIAni.h"
#include "services/IAdRewarded.h"

namespace cadence {

class GameObject;
class RewardDayData;
class UIItemReward7Day;

// The daily reward: five day cells, today's highlighted and the earlier ones of the cycle
// marked claimed. Confirming, closing or tapping the backdrop claims today's reward once;
// reopened the same day it shows tomorrow's cell with the confirm button greyed. Built afresh
// for every opening.
class UIReward7DayDestroy : public UI, public IAdRewarded {
public:
    static inline UIReward7DayDestroy* Instance = nullptr;

    // The only way to open the screen. An automatic opening is skipped when the screen opened
    // today already or the player is still new; `overAction` then runs at once, else when the
    // screen hides.
    static void ShowReward(bool isAuto, std::function<void()> overAction);
    // True while today's reward has not been claimed.
    static bool isGetReward();

    std::function<void()> hideAction;
    const RewardDayData* data = nullptr;
    bool isShowOver = false;
    std::vector<Sprite> sprites;  // "金币图标列表": one coin picture per cell position
    GameObject* 子物体 = nullptr;
    GameObject* 结束子物体 = nullptr;
    GameObject* 双倍按钮 = nullptr;
    GameObject* 确定按钮 = nullptr;
    GameObject* 关闭按钮 = nullptr;
    GameObject* 蒙版 = nullptr;
    std::optional<UIAni> ani;
    std::vector<UIItemReward7Day*> cells;

    // Grants the current row `bet` times (coins only) and advances the day.
    void GetReward(int bet);
    void OnAdRewarded(bool rewarded, AdType type) override;

    void ShowAction() override;
    void HideAction() override;

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

private:
    void BuildCells();
    UIItemReward7Day* CopyCell(GameObject* cellTemplate);
    void OnConfirm();
    void OnClose();
    // Starts hiding; true the first time only, so one opening claims at most once.
    bool StartHiding();

    bool hiding_ = false;
};

}  // namespace cadence
