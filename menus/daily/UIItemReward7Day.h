#pragma once

#include <vector>

#include "data/Sprite.h"
#include "platform/Component.h"

namespace cadence {

class GameObject;
class RewardDayData;

// One day cell of the daily reward: its day number, what it gives (coins with the day's coin
// picture, or a new ball or road under the layout's picture), and whether it is today's or
// claimed already. The widgets are the cell's children of the same names; the backgrounds
// are optional.
class UIItemReward7Day : public Component {
public:
    GameObject* btn = nullptr;
    GameObject* select = nullptr;
    GameObject* rewarded = nullptr;
    GameObject* value = nullptr;
    GameObject* dayText = nullptr;
    GameObject* icon = nullptr;
    GameObject* bgCoin = nullptr;
    GameObject* bgOther = nullptr;
    const RewardDayData* data = nullptr;
    // The screen's coin pictures, one per cell position.
    const std::vector<Sprite>* sprites = nullptr;

    void SetCurrent();
    void SetRewarded();

protected:
    void Init() override;
    // Draws the row once the cell first runs, when the screen has handed it over.
    void Start() override;

private:
    void ShowCoins();
    void ShowOutfit();
};

}  // namespace cadence
