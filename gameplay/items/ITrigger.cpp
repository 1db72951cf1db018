#include "gameplay/items/ITrigger.h"

#include "gameplay/ball/Player.h"
#include "gameplay/items/IObjItem.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

void ITrigger::OnTriggerEnter(GameObject& other) {
    // A chart item is judged by the item cursor at its time; touching it decides nothing.
    if (gameObject().GetComponent<IObjItem>()) return;
    if (IsBall(other)) Hit();
}

bool ITrigger::IsBall(const GameObject& other) const {
    if (!round) return false;
    const Player* ball = round->ball();
    return ball && other.tag() == ball->gameObject().tag();
}

}  // namespace cadence
