#pragma once

#include <string_view>

#include "platform/CurrentImplementation.h"

namespace cadence {

// What the advertisement manager shows of its own: the countdown while a rewarded video
// loads, and a tip when none came. The screens implement it; while none is registered,
// nothing is shown.
class IAdScreens {
public:
    using Registration = CurrentImplementation<IAdScreens>;

    virtual ~IAdScreens() = default;

    virtual void ShowWaitAd() {}
    // The number the countdown shows.
    virtual void SetWaitAdTime(int /*seconds*/) {}
    // Closes the countdown through its animation.
    virtual void HideWaitAd() {}
    // A tip of this localization key.
    virtual void ShowTip(std::string_view /*key*/) {}

    static IAdScreens& Current() { return Registration::Current(); }
};

}  // namespace cadence
