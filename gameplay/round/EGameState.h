#pragma once

namespace cadence {

// State of one round.
enum class EGameState {
    eGameStart = 0,    // loaded, not started
    eGamePlaying = 1,  // the clock and the ball run
    eGamePaused = 2,   // paused by the player, the application or the guide
    eGamePausedB = 3,  // a revive after a tile death is being resumed
    eGameRevive = 4,   // revive accepted, resume overlay shown
    eGameDie = 5,      // the ball has died
    eGameOver = 6,     // result screen shown
};

}  // namespace cadence
