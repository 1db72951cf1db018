#pragma once

#include "gameplay/items/IObjItem.h"

namespace cadence {

// A colour orb: collecting it advances the scene's colour theme.
class ObjItemColor : public IObjItem {
public:
    void Hit() override;
};

}  // namespace cadence
