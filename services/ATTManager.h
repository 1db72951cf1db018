#pragma once

#include <string_view>

namespace cadence {

// Receives the operating system's answer to the tracking-authorisation request.
class ATTManager {
public:
    // Stores "ATTResult" = 1 when the status is "3" (authorised), else 0.
    static void OnReceiveCallback(std::string_view status);
};

}  // namespace cadence
