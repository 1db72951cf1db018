#include "gameplay/guide/GuideTriggerItem.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/IGameScreens.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"
#include "platform/RoutineRunner.h"

namespace cadence {

void GuideTriggerItem::Hit() {
    if (!round) return;
    IGameScreens& screens = IGameScreens::Current();
    screens.PlayHitEff(ERoadResult::ePrefect);
    // The effect rides with the ball.
    if (GameObject* carrier = round->carrier()) {
        Effect = GameEffects::SpawnOn(*round, GameEffects::kItem, *carrier);
        // The item goes away below; the routine belongs to the effect that it recycles.
        if (GameObject* effect = Effect.Get())
            RoutineRunner::Current().Start(RecycleLater(Effect), effect);
    }
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    if (GameObject* item = gameObject().parent()) item->SetActive(false);
    screens.SetUnActiveGuideTips(true);
}

Routine GuideTriggerItem::RecycleLater(Handle<GameObject> effect) {
    co_await Seconds{kEffectSeconds};
    GameEffects::Recycle(effect);
}

}  // namespace cadence
