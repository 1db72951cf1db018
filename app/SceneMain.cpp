/*
 * Swaps the loading screen for the song list, with no wait between.
 */
#include "SceneMain.h"

#include "content/ILoadingScreen.h"

namespace cadence {

Routine SceneMain::Load() {
    ILoadingScreen::Current().HideLoading();
    ILoadingScreen::Current().ShowSongList();
    co_return;
}

}  // namespace cadence
