#pragma once

#include "platform/Component.h"
#include "screens/outfits/OutfitButtons.h"
#include "services/IAdRewarded.h"

namespace cadence {

class ActorData;

// One ball of the shop: its grade background, icon, name, lock and selection marks, and the
// one action its row offers (equip, buy, watch videos, or the daily reward that grants it).
class UIItemActor : public Component, public IAdRewarded {
public:
    // The row of the view clicked last, shared by all views: it carries the selection mark.
    static inline const ActorData* currentData = nullptr;

    const ActorData* mData = nullptr;
    // The price button pays coins (OnUseCoin) instead of skin tickets (OnUseSkin).
    bool payWithCoins = false;

    void RefreshData(const ActorData* data);
    void BtnRefresh(const ActorData* data);
    void AdClick();
    // Pays the price in skin tickets / in coins; a tip when there are too few.
    void OnUseSkin();
    void OnUseCoin();
    void OnAdRewarded(bool rewarded, AdType type) override;
    // Another outfit was chosen or unlocked.
    void Change();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    // Once per instance, at its first start: the children's buttons exist only by then.
    void Bind();
    void OnViewClick();
    void Equip();
    void Pay(ECostType currency, const char* tip);
    void MakeCurrent();

    OutfitButtons buttons_;
    bool bound_ = false;
};

}  // namespace cadence
