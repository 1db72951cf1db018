#pragma once

#include "platform/Component.h"

namespace cadence {

// Keeps its object facing the main camera (its +z towards it), turning about the vertical
// only so that it stays upright.
class billboard : public Component {
protected:
    void LateUpdate(float dt) override;
};

}  // namespace cadence
