#pragma once

#include "platform/Component.h"
#include "services/IAdRewarded.h"

namespace cadence {

// A free pack of the shop: coins or reward tickets, free once a day ("免费按钮") or for a
// rewarded video at any time ("广告按钮"). Kind and amount are set in the layout.
class UIItemShop : public Component, public IAdRewarded {
public:
    enum class EType { eCoin = 0, eReward = 1 };

    EType eType = EType::eCoin;
    int value = 0;

    // The free claim: stamps the claim, then grants with the currency bar's animation.
    void FreeClick();
    // Asks for a rewarded video that grants the pack.
    void AdClick();
    // Grants the pack with the currency bar's animation.
    void AddValue();
    void OnAdRewarded(bool rewarded, AdType type) override;

protected:
    void Start() override;

private:
    bool bound_ = false;
};

}  // namespace cadence
