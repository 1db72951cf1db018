#pragma once

#include <string>

#include "menus/settings/StarArrayControl.h"
#include "screens/core/UI.h"

namespace cadence {

// The rating screen: one to five stars; four or five open the game's page in the store.
class UIRateUs : public UI {
public:
    static inline UIRateUs* Instance = nullptr;
    // Stars above this open the store.
    static constexpr int kStoreAbove = 3;

    StarArrayControl mStarFive;
    int mRateStarNum = 0;

    static std::string GetAppUrl();
    static void RateUs();
    void Confirm();

protected:
    void Init() override;
    void OnDestroy() override;

private:
    GameObject* confirm_ = nullptr;  // "确定按钮"
};

}  // namespace cadence
