#include "GameSession.h"

#include "StartupCommand.h"

namespace cadence {

GameSession::GameSession(Engine& engine, bool showFps) {
    OpenStartScene(engine, showFps);
}

}  // namespace cadence
