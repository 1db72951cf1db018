#pragma once

#include <string>

#include "platform/Component.h"

namespace cadence {

// Plays a sound effect each time its object is shown.
class PlaySound : public Component {
public:
    std::string SoundName;

protected:
    void OnEnable() override;
};

}  // namespace cadence
