#pragma once

#include "gameplay/guide/GuideTrigger.h"
#include "platform/Object.h"

namespace cadence {

class GameObject;

// Launches the ball from guide road to guide road. The last jump of the guide (JumpIndex 2)
// lands with the road's landing effect and fades the guide music out.
class GuideTriggerJump : public GuideTrigger {
public:
    static constexpr float kOrdinary = 1;   // a landing effect at take-off
    static constexpr float kLast = 2;       // the final jump of the guide
    static constexpr float kMusicFade = 2;  // seconds

    Handle<GameObject> Effect;  // the effect in use
    float JumpTime = 0.5f;      // duration of the jump (s)
    float JumpIndex = kOrdinary;
    Handle<GameObject> NextRoad;  // the road to land on

    void Hit() override;

protected:
    void OnDisable() override;

private:
    void Landed();
};

}  // namespace cadence
