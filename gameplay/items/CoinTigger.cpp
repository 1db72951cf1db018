/*
 * Takes the coin off the road on touch, then credits it, plays its sound and shows an effect where
 * it lay.
 */
#include "gameplay/items/CoinTigger.h"

#include "data/Const.h"
#include "data/SongData.h"
#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/IGameMusic.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

int CoinTigger::CoinsFor(int difficultyLevel) {
    if (difficultyLevel == 1) return 3;
    if (difficultyLevel == 2) return 2;
    return 1;
}

void CoinTigger::Hit() {
    gameObject().SetActive(false);
    const SongData* song = round->song();
    // A missing song counts as level 0, which pays 1 coin.
    round->AddCoin(CoinsFor(song ? song->DifficultyLevel : 0));
    IGameMusic::Current().PlayShot(Const::coin);
    const Transform& t = transform();
    // Spawned in the world because a child of the now inactive coin would not show.
    GameEffects::SpawnAt(*round, GameEffects::kCoin, t.position(), t.rotation());
}

}  // namespace cadence
