#pragma once

#include <vector>

#include "gameplay/colour/IColor.h"
#include "platform/Object.h"

namespace cadence {

// A transition effect played when the theme changes during play.
class ColorChangeEff : public IColor {
public:
    Handle<GameObject> animator;  // the object of the animation; a child animator when not set
    std::vector<Handle<GameObject>> Effect;

    void OnInit() override;
    void Change(bool fromMessage) override;
};

}  // namespace cadence
