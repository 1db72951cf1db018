#include "gameplay/items/ObjItemZhongYin.h"

#include "gameplay/ball/PlayerMgr.h"
#include "gameplay/effects/GameEffects.h"
#include "platform/GameObject.h"

namespace cadence {

void ObjItemZhongYin::Hit() {
    if (GameObject* carrier = PlayerMgr::Instance()->parent.Get())
        Effect = GameEffects::SpawnOn(GameEffects::kAccent, *carrier);
    IObjGame::Hit();
}

void ObjItemZhongYin::Recycle() {
    GameEffects::Recycle(Effect);
    isInit = false;
    IObjGame::Recycle();
}

}  // namespace cadence
