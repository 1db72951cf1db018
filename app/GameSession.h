#pragma once

#include "ManagedSongResources.h"
#include "screens/round/GameScreens.h"

namespace cadence {

class Engine;

// The game as a player meets it: songs through the resource manager, the real screens of a
// round, and the start scene open, so the frames that follow run start-up (the loading
// screen, then the menus or a new player's first song) and every round after it. What it
// installs ends with it.
class GameSession {
public:
    // `showFps` puts the frame-rate box in the top-left corner.
    GameSession(Engine& engine, bool showFps);

private:
    ManagedSongResources songs_;
    GameScreens screens_;
};

}  // namespace cadence
