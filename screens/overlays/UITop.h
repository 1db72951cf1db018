#pragma once

#include <functional>

#include "screens/core/UI.h"
#include "screens/overlays/ECoinType.h"

namespace cadence {

class GameObject;

// The currency bar: stars, coins, reward tickets and skin tickets. One instance moves between
// the screens that embed it (their slot "金币条"); it redraws whenever the profile stores a
// currency, counting the number up while `isDymRefresh` is set.
class UITop : public UI {
public:
    static inline UITop* Instance = nullptr;

    GameObject* 星星 = nullptr;
    GameObject* 金币 = nullptr;
    GameObject* 激励 = nullptr;
    GameObject* 皮肤 = nullptr;
    GameObject* 金币动画 = nullptr;
    GameObject* 皮肤券动画 = nullptr;
    GameObject* 激励券动画 = nullptr;
    int count = 0;
    // Set by a screen before a stored change that should count; cleared on every show.
    bool isDymRefresh = false;
    std::function<void()> OverAction;

    void RefreshCoin();
    void RefreshStar();
    void RefreshSkin();
    void RefreshReward();
    // Plays the gain animation of `type`, then runs `aniOverAction` once.
    void PlayCoinAni(std::function<void()> aniOverAction, ECoinType type);
    // Stores a gain at once and plays the bar's animation of `type`, after which the figures
    // count up to it. A gain still animating keeps its own continuation: the bar runs one
    // at a time.
    static void GrantAfterGain(ECoinType type, std::function<void()> grant);

    // Taps on the coin icon that open the developer panel, and what opens it (the
    // application's; none leaves the taps counted only).
    static constexpr int kDeveloperTaps = 7;
    static inline std::function<void()> openDeveloperPanel;

protected:
    void Init() override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void Refresh(GameObject* text, float value);
    void RunOverAction();
    void OnCoinIconTap();

    bool holdFigures_ = false;  // a stored gain waits for its animation to show
};

}  // namespace cadence
