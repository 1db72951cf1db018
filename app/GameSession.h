#pragma once

#include <optional>

#include "ManagedSongResources.h"
#include "platform/Object.h"
#include "platform/ads/SimulatedMediation.h"
#include "screens/overlays/AdScreens.h"
#include "screens/round/GameScreens.h"

namespace cadence {

class Engine;
class GameObject;

// The game as a player meets it: songs through the resource manager, the real screens of a
// round, advertisements from the simulated network unless none is given, and the start
// scene open, so the frames that follow run start-up (the loading screen, then the menus or a
// new player's first song) and every round after it. What it installs ends with it.
class GameSession {
public:
    // `showFps` puts the frame-rate box in the top-left corner. Without `ads` no advertisement
    // manager runs: rewarded videos are granted at once.
    GameSession(Engine& engine, bool showFps,
                const std::optional<SimulatedMediation::Options>& ads = std::nullopt);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

private:
    ManagedSongResources songs_;
    GameScreens screens_;
    AdScreens adScreens_;
    Handle<GameObject> ads_;
};

}  // namespace cadence
