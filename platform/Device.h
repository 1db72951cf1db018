#pragma once

#include <optional>
#include <string>

namespace cadence {

// Services of the device the game runs on. Each platform back end implements them in its own
// folder (platform/linux/ for desktop Linux).
class Device {
public:
    // A stable identifier of this device, or nullopt when the platform has none to give.
    static std::optional<std::string> UniqueIdentifier();
};

}  // namespace cadence
