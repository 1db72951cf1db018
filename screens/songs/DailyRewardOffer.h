#pragma once

#include <functional>

namespace cadence {

// How the song list reaches the daily reward screen, which the menus above it build: they
// set `open` when they register their screens. Until then nothing opens and the
// continuation runs at once.
class DailyRewardOffer {
public:
    using Opener = void (*)(bool isAuto, std::function<void()> overAction);
    static inline Opener open = nullptr;

    static void ShowReward(bool isAuto, std::function<void()> overAction) {
        if (open) {
            open(isAuto, std::move(overAction));
            return;
        }
        if (overAction) overAction();
    }
};

}  // namespace cadence
