#pragma once

#include <functional>

namespace cadence {

// What start-up and scene switches show of their progress. The screens implement it with
// the loading screen and the song list; until they are installed, the bar moves at once.
class ILoadingScreen {
public:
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

    static ILoadingScreen& Current();
    // Installs the screen (null: back to the default). The caller keeps ownership.
    static void SetCurrent(ILoadingScreen* screen);
};

}  // namespace cadence
