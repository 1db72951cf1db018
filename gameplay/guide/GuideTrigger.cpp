#include "gameplay/guide/GuideTrigger.h"

#include "platform/MessageBus.h"

namespace cadence {

void GuideTrigger::Init() {
    // Heard from creation on; the bus drops the listener with its owner.
    MessageBus::Current().AddListener(
        kResetMessage, [this](std::optional<bool>) { isHit = false; }, this);
}

}  // namespace cadence
