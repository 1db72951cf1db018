#pragma once

#include "platform/Component.h"

namespace cadence {

class RoundContext;

// Slides a tile or item from wall to wall across the road while the game is playing.
class LeftRightMove : public Component {
public:
    float rightOffset = 0;  // how far a side tile sticks out on that side
    float leftOffset = 0;
    float speed = 1;
    int Speedbet = 1;  // speed multiplier
    float Delay = 0;
    bool IsPlay = true;
    int Dir = -1;  // -1 towards -x, 1 towards +x

    // Road speed / 10 x Speedbet, in world units per second.
    float GetSpeed() const;
    // Puts the object where sliding back for the time left until `startTime` brings it to
    // its chart x at that moment, and starts the slide in `round`.
    void SetMovePoint(float startTime, RoundContext& round);

protected:
    void OnEnable() override;
    void Update(float dt) override;
    void OnDisable() override;

private:
    RoundContext* round_ = nullptr;
};

}  // namespace cadence
