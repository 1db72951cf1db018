#include "SimulatedAdNetwork.h"

#include "platform/Time.h"

namespace cadence {

void SimulatedAdNetwork::Update(float /*dt*/) {
    service_.Advance(Time::unscaledDeltaTime());
}

}  // namespace cadence
