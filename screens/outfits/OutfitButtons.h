#pragma once

#include <functional>

#include "data/OutfitRules.h"

namespace cadence {

class ActorData;
class GameObject;

// The action buttons of an outfit view, children of one holder: the equipped mark
// "已装备按钮", "装备按钮", the price "金币按钮" (label "金币数量"), the advertisement
// "广告按钮" (label "广告数量") and the event unlock "活动解锁按钮". Exactly one shows.
class OutfitButtons {
public:
    struct Actions {
        std::function<void()> equip;
        std::function<void()> price;
        std::function<void()> advert;
        std::function<void()> activity;
    };

    // The buttons under `holder` (missing ones are skipped), bound to `actions`.
    static OutfitButtons Under(GameObject& holder, Actions actions);

    // Shows the one button the row offers (OutfitRules::ButtonFor) with its label.
    void Show(const ActorData* data) const;

private:
    GameObject* Button(OutfitButton which) const;

    GameObject* equipped_ = nullptr;
    GameObject* equip_ = nullptr;
    GameObject* price_ = nullptr;
    GameObject* advert_ = nullptr;
    GameObject* activity_ = nullptr;
};

}  // namespace cadence
