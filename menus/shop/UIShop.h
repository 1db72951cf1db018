#pragma once

#include <glm/glm.hpp>

#include "screens/core/UI.h"

namespace cadence {

class DragScrollView;
class GameObject;
class RectTransform;

// The outfit shop: every ball with its lock state and action, and below them the free coin
// and reward-ticket packs. On the first visit ever, two hints point at the packs' buttons.
class UIShop : public UI {
public:
    static inline UIShop* Instance = nullptr;

    GameObject* 角色 = nullptr;  // the first ball view; its parent holds one view per ball
    GameObject* 金币条新手提示 = nullptr;
    GameObject* 激励新手提示 = nullptr;
    GameObject* 上调按钮 = nullptr;
    DragScrollView* 列表 = nullptr;
    glm::vec2 upButtonRest{0.0f};

    // Whether a free claim of the coin / reward-ticket pack is due (usable while closed).
    static bool GetCoinRewardFree();
    static bool GetADRewardFree();
    // Shows each pack's free or advertisement button, and the menu bar's red dot.
    void RefreshFreeTime();
    // The currency bar on the top layer, in this screen's slot "金币条".
    void ShowTop();
    // The first-visit hints, once ever.
    void NewHand();

protected:
    void Init() override;
    void Show() override;
    void OnDestroy() override;

private:
    enum class Hint { None, Coin, Reward };

    void WireList();
    void ScrollToTop();
    void ShowBalls();
    void HintCoin();
    void HintReward(bool fromCoinArea);
    void EndHints();
    void OnHintClick(Hint from, bool area);
    // Puts a pack button over its hint (or back), keeping its place on the screen.
    void Lift(GameObject* button, GameObject* hint);
    void PutBack(GameObject* button);

    Hint hint_ = Hint::None;
    bool rewardFromCoinArea_ = false;
    GameObject* coinButton_ = nullptr;    // "金币购买按钮"
    GameObject* rewardButton_ = nullptr;  // "激励购买按钮"
    GameObject* liftedFrom_ = nullptr;
    std::size_t liftedIndex_ = 0;
    // The lifted button's place in its own parent, restored when it goes back.
    glm::vec2 liftedAnchorMin_{0.0f}, liftedAnchorMax_{0.0f}, liftedPosition_{0.0f},
        liftedSize_{0.0f};
};

}  // namespace cadence
