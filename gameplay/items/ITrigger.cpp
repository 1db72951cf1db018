/*
 * Passes a volume contact on to Hit when the other object has the ball's tag; without a round or a
 * ball, nothing matches.
 */
#include "gameplay/items/ITrigger.h"

#include "gameplay/ball/Player.h"
#include "gameplay/round/RoundContext.h"
#include "platform/GameObject.h"

namespace cadence {

void ITrigger::OnTriggerEnter(GameObject& other) {
    if (IsBall(other)) Hit();
}

bool ITrigger::IsBall(const GameObject& other) const {
    if (!round) return false;
    const Player* ball = round->ball();
    return ball && other.tag() == ball->gameObject().tag();
}

}  // namespace cadence
