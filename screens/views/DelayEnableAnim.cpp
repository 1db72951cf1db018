#include "screens/views/DelayEnableAnim.h"

#include "platform/Routine.h"
#include "platform/RoutineRunner.h"

namespace cadence {
namespace {

Routine FinishAfter(DelayEnableAnim& owner, float delay) {
    co_await Seconds{delay};
    owner.FinishAction();
}

}  // namespace

void DelayEnableAnim::Init() {
    if (GameObject* t = target.Get()) t->SetActive(false);
}

void DelayEnableAnim::Start() {
    // Owned by this component: it stops with it, so the reference stays good.
    RoutineRunner::Current().Start(FinishAfter(*this, delay), this);
}

void DelayEnableAnim::FinishAction() {
    if (GameObject* t = target.Get()) t->SetActive(true);
}

}  // namespace cadence
