#pragma once

#include "gameplay/level/IScene.h"

namespace cadence {

// Controller of the start scene: language, review state (waited for at most 3 s), every
// table, the outfit templates and the menu music; then the song list for a returning player,
// or after at least 5 s the first song for a new one.
class SceneStart : public IScene {
public:
    static constexpr double kReviewWait = 3.0;
    static constexpr double kNewPlayerLoading = 5.0;

    // Where start-up ended: the menus, or the game scene for a new player.
    enum class Outcome { Running, Menus, FirstSong };
    static Outcome outcome() { return outcome_; }

    bool IsNewPlayer = true;

protected:
    Routine Load() override;

private:
    static void LoadAllTables();
    // The song list's current song; a fallback to the first song, then none.
    Routine LoadMenuMusic();
    static inline Outcome outcome_ = Outcome::Running;
};

}  // namespace cadence
