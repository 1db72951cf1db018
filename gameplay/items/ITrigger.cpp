#include "gameplay/items/ITrigger.h"

#include "gameplay/ball/PlayerMgr.h"
#include "platform/GameObject.h"

namespace cadence {

void ITrigger::OnTriggerEnter(GameObject& other) {
    if (IsBall(other)) Hit();
}

bool ITrigger::IsBall(const GameObject& other) {
    if (!PlayerMgr::HasInstance()) return false;
    const Player* ball = PlayerMgr::Instance()->player.Get();
    return ball && other.tag() == ball->gameObject().tag();
}

}  // namespace cadence
