#pragma once

#include "platform/Component.h"

namespace cadence {

// Starts its object's particle emitter already `initTime` seconds into the effect, so an
// ambient effect is in full flow on the first frame.
class particle : public Component {
public:
    float initTime = 0;

protected:
    void Start() override;
};

}  // namespace cadence
