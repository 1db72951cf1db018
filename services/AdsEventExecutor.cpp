/*
 * Wraps an action in a routine that waits one frame on the current RoutineRunner.
 */
#include "services/AdsEventExecutor.h"

#include "platform/Log.h"
#include "platform/RoutineRunner.h"

namespace cadence {
namespace {

// The action is taken by value, so the coroutine's frame owns it across the wait.
Routine RunNextFrame(std::function<void()> action) {
    co_await NextFrame{};
    action();
}

}  // namespace

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    if (!RoutineRunner::HasCurrent()) {
        Log::Warning("AdsEventExecutor: no frame loop, the action is dropped");
        return;
    }
    RoutineRunner::Current().Start(RunNextFrame(std::move(action)));
}

}  // namespace cadence
