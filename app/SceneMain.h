#pragma once

#include "gameplay/level/IScene.h"

namespace cadence {

// Controller of the menus' scene: the loading screen gives way to the song list.
class SceneMain : public IScene {
protected:
    Routine Load() override;
};

}  // namespace cadence
