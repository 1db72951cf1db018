#pragma once

#include <glm/glm.hpp>

#include "gameplay/ball/Player.h"
#include "gameplay/round/IGameMgr.h"
#include "platform/MonoSingleton.h"
#include "platform/Object.h"

namespace cadence {

class ActorData;
class GameObject;

// Creates the ball's carrier and model, swaps ball models and wires the finger to the carrier.
class PlayerMgr : public MonoSingleton<PlayerMgr>, public IGameMgr {
public:
    Handle<Player> player;      // the current ball
    Handle<GameObject> parent;  // its carrier

    Routine Load() override;
    // Replaces the ball with the template of `data` (a ball record).
    void ChangeModel(const ActorData* data);
    // World position of the carrier (the origin before there is one).
    glm::vec3 CarrierPosition() const;
};

}  // namespace cadence
