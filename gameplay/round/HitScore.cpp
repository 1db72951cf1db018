/*
 * Converts judgements into changes of GameMgr's counters; a result of eDie changes none of them.
 */
#include "gameplay/round/HitScore.h"

#include "data/DataManager.h"
#include "gameplay/round/GameMgr.h"

namespace cadence {

int HitScore::PointsFor(int combo) {
    return combo > 10 ? 50 : 5 * combo * (combo + 1) / 2;
}

int HitScore::Apply(ERoadResult result) {
    if (DataManager::NewHand() == 0) return 0;
    GameMgr& game = *GameMgr::Instance();
    if (result == ERoadResult::eGood) {
        game.AddMiss();
        return 0;
    }
    if (result != ERoadResult::ePrefect) return 0;
    game.AddCombo();
    // Uses the combo already raised by AddCombo: the first perfect counts as 1 and earns 5, the
    // third earns 5 * 3 * 4 / 2 = 30.
    const int points = PointsFor(game.ComBoNum);
    game.AddScore(points);
    return points;
}

}  // namespace cadence
