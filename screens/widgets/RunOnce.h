#pragma once

#include <functional>
#include <utility>

namespace cadence {

// Runs a one-shot callback and forgets it first, so a callback that leads back here (a
// screen hiding itself) cannot run it twice.
template <class... Args>
void RunOnce(std::function<void(Args...)>& action, Args... args) {
    if (!action) return;
    auto run = std::move(action);
    action = nullptr;
    run(std::forward<Args>(args)...);
}

}  // namespace cadence
