#include "gameplay/level/IObjGame.h"

#include "data/Const.h"
#include "data/DataManager.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/Tweens.h"

namespace cadence {

void IObjGame::MoveEff() {
    gameObject().transform().SetLocalScale(glm::vec3(0.0f));
    Tweens::Current()
        .ScaleTo(gameObject(), glm::vec3(1.0f), 0.2f)
        .SetDelay(0.02f)
        .SetEase(Ease::Linear);
}

void IObjGame::Recycle() {
    ObjectPool::Current().Recycle(&gameObject());
}

void IObjGame::Hit() {
    DataManager::Vibrate(Const::Vibrate_Time_Fierce);
    gameObject().SetActive(false);
}

}  // namespace cadence
