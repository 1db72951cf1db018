/*
 * Puts an effect on the carrier before the base hit hides the item. The effect is not hidden with
 * it, so Recycle returns it through the kept handle.
 */
#include "gameplay/items/ObjItemZhongYin.h"

#include "gameplay/effects/GameEffects.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

void ObjItemZhongYin::Hit() {
    if (GameObject* carrier = round->carrier())
        Effect = GameEffects::SpawnOn(*round, GameEffects::kAccent, *carrier);
    IObjGame::Hit();
}

void ObjItemZhongYin::Recycle() {
    GameEffects::Recycle(Effect);
    isInit = false;
    IObjGame::Recycle();
}

}  // namespace cadence
