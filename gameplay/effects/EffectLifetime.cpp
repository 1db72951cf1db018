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
    routine_ = RoutineRunner::Current().Start(RecycleLater(&gameObject(), seconds), this);
}

void EffectLifetime::OnDisable() {
    RoutineRunner::Current().Stop(routine_);
}

}  // namespace cadence
