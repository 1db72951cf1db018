/*
 * Holds the default behaviour of road objects. Several items do their own work first and then call
 * Hit or Recycle here; Hit only hides the object, and Recycle is what returns it to the pool.
 */
#include "gameplay/level/IObjGame.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Tweens.h"

namespace cadence {

void IObjGame::MoveEff() {
    // Set at once, so the object is not seen at full size during the delay.
    gameObject().transform().SetLocalScale(glm::vec3(0.0f));
    Tweens::Current()
        .ScaleTo(gameObject(), glm::vec3(1.0f), 0.2f)
        .SetDelay(0.02f)
        .SetEase(Ease::Linear);
}

void IObjGame::Recycle() {
    ObjectPool::Current().Recycle(&gameObject());
}

void IObjGame::JoinRound(GameObject& object, RoundContext& round) {
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (auto* own = dynamic_cast<IObjGame*>(object.component(i))) own->round = &round;
    for (std::size_t i = 0; i < object.childCount(); ++i)
        JoinRound(*object.child(i), round);
}

void IObjGame::Hit() {
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    gameObject().SetActive(false);
}

}  // namespace cadence
