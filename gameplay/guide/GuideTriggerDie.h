#pragma once

#include <glm/glm.hpp>

#include "gameplay/guide/GuideTrigger.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace cadence {

class GameObject;

// A guide death: the ball missed what a tip asked for. Instead of ending the game it rewinds
// the ball behind a cover to 10 units before the checkpoint `revivePos`, with the clock and
// the guide music moved to match.
class GuideTriggerDie : public GuideTrigger {
public:
    enum Kind { kAtOnce = 0, kCrash = 1, kFall = 2 };
    static constexpr float kCrashSeconds = 1;
    static constexpr float kFallSeconds = 1;
    static constexpr float kFallDepth = -30;  // world y the ball drops to
    static constexpr float kBehindCheckpoint = 10;

    // Where a rewind to a checkpoint at world z puts the carrier, the clock and the guide
    // music.
    struct Rewind {
        glm::vec3 carrier;
        float gameTime;
        float musicTime;
    };
    static Rewind RewindTo(float checkpointZ);

    Handle<GameObject> Effect;
    int guideIndex = kAtOnce;
    Handle<GameObject> revivePos;  // the tip trigger whose position is the checkpoint
    Handle<GameObject> jump;       // a jump trigger that, having fired, makes this harmless

    void Hit() override;
    // Rewinds behind the cover; play goes on once it has gone.
    void Revive();

private:
    bool Harmless() const;
    Routine ReviveLater(float seconds);
    void RewindBall();
};

}  // namespace cadence
