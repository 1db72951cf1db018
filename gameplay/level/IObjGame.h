#pragma once

#include <memory>

#include "gameplay/chart/MusicNoteData.h"
#include "platform/Component.h"

namespace cadence {

class GameObject;
class RoundContext;

// Base of everything placed on the road: tiles, items, triggers and the ball.
class IObjGame : public Component {
public:
    std::shared_ptr<MusicNoteData> nodeData;  // the node this object shows
    RoundContext* round = nullptr;            // the round it is shown in (set when spawned)

    // Run when the node is shown.
    virtual void Create() {}
    // Grow-in: from nothing to full size, for objects spawned during play.
    virtual void MoveEff();
    // Gives the object back to the object pool.
    virtual void Recycle();
    // Vibrates, then deactivates the object.
    virtual void Hit();

    // Gives `round` to every road object of `object` and its descendants, inactive ones too.
    static void JoinRound(GameObject& object, RoundContext& round);
};

}  // namespace cadence
