#pragma once

#include "services/AdType.h"

namespace cadence {

// Whoever asks for a rewarded video hears its outcome here, once per request: `rewarded` is
// true only when the reward is to be granted.
class IAdRewarded {
public:
    virtual void OnAdRewarded(bool rewarded, AdType type) = 0;

protected:
    ~IAdRewarded() = default;
};

}  // namespace cadence
