#include "gameplay/effects/EffectLifetime.h"

#include "platform/GameObject.h"
#include "platform/ObjectPool.h"

namespace cadence {
namespace {

Routine RecycleLater(Handle<GameObject> effect, float seconds) {
    co_await Seconds{seconds};
    if (GameObject* e = effect.Get()) ObjectPool::Current().Recycle(e);
}

}  // namespace

void EffectLifetime::OnEnable() {
    // Owned by this component, so it ends with the effect's life when something else gives
    // the effect back first.
    RoutineRunner::Current().Start(RecycleLater(&gameObject(), seconds), this);
}

}  // namespace cadence
