#pragma once

#include "platform/CurrentImplementation.h"

namespace cadence {

// The screen the reward screens open over (the result screen), as they see it: it gets its
// song preview back when a reward closes without a round, and goes away when a reward starts
// one. While none is registered, nothing happens.
class IRewardHost {
public:
    // The host holds one for as long as it lives.
    using Registration = CurrentImplementation<IRewardHost>;

    virtual ~IRewardHost() = default;

    // Plays the host's preview of its next song again.
    virtual void PlayMusic() {}
    // Takes the host off the screen: a reward is starting a round.
    virtual void HideHost() {}

    static IRewardHost& Current() { return Registration::Current(); }
};

}  // namespace cadence
