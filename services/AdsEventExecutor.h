#pragma once

#include <functional>

namespace cadence {

// Runs work of the advertisement network on the frame loop one frame after it was handed
// over (revenue notices may come while the network is still in its own callback).
class AdsEventExecutor {
public:
    // Needs the engine's routine runner; without one the action is dropped.
    static void ExecuteInUpdate(std::function<void()> action);
};

}  // namespace cadence
