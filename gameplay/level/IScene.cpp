#include "gameplay/level/IScene.h"

#include "platform/RoutineRunner.h"

namespace cadence {

Routine IScene::Load() {
    co_return;
}

void IScene::Start() {
    current_ = this;
    mBeginTime = std::chrono::steady_clock::now();
    RoutineRunner::Current().Start(Load(), this);
}

void IScene::OnDestroy() {
    if (current_ == this) current_ = nullptr;
}

int IScene::ElapsedMillisecondsPart() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - mBeginTime);
    return static_cast<int>(elapsed.count() % 1000);
}

}  // namespace cadence
