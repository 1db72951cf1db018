#pragma once

#include "gameplay/items/ITrigger.h"

namespace cadence {

// A guide trigger that fires once and re-arms when a guide death is rewound ("GuideReset").
class GuideTrigger : public ITrigger {
public:
    static constexpr const char* kResetMessage = "GuideReset";

    bool isHit = false;  // fired and not re-armed since

protected:
    void Init() override;
};

}  // namespace cadence
