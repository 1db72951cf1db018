#pragma once

#include <cstdint>
#include <glm/glm.hpp>

#include "gameplay/items/IObjItem.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;
class Player;

// A long item the ball rides from its start to its end: its span is judged every 0.2 s of
// game time from its start, a perfect while riding and a miss while off it.
class ObjItemLength : public IObjItem {
public:
    Handle<GameObject> start;  // the two ends of the stretchable item (set in the template)
    Handle<GameObject> end;
    Handle<GameObject> model;  // the child "model" when not set
    glm::vec3 lengthVector{0.0f};
    float length = 0;           // full length in world units
    Handle<GameObject> Effect;  // the ride effect

    void Create() override;
    void PublicHit() override;
    void Hit() override;
    void Recycle() override;

protected:
    void Init() override;

private:
    void CheckAction();
    void Ride();
    void StopRide();
    void RemoveHooks();

    float duration_ = 0;
    int judgements_ = 0;         // judgements of the whole span
    int judged_ = 0;             // made so far
    std::uint64_t checkId_ = 0;  // the entry check in the ball's per-frame hook
    std::uint64_t rideId_ = 0;   // the ride handler
    Handle<Player> hooked_;      // the ball whose hook holds them
};

}  // namespace cadence
