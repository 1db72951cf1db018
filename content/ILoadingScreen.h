#pragma once

#include <functional>

#include "platform/CurrentImplementation.h"

namespace cadence {

// What start-up and scene switches show of their progress. The screens implement it with
// the loading screen and the song list; while none is registered, the bar moves at once.
class ILoadingScreen {
public:
    // An implementer holds one for as long as it shows the loading.
    using Registration = CurrentImplementation<ILoadingScreen>;

    virtual ~ILoadingScreen() = default;

    virtual void ShowLoading() {}
    // Moves the bar to `progress` (0..1); `finished` runs once it got there.
    virtual void SetLoadingProgress(float /*progress*/, std::function<void()> finished) {
        if (finished) finished();
    }
    virtual void HideLoading() {}
    // The song list, the menus' first screen.
    virtual void ShowSongList() {}
    virtual void HideSongList() {}

    // The screen registered last and still alive, else the default.
    static ILoadingScreen& Current();
};

}  // namespace cadence
