#pragma once

#include <string>

namespace cadence {

// Identifiers of this installation.
class SystemHelper {
public:
    // "ANR_" + the platform's unique device identifier without "-", lowercased; computed once.
    // "Default" (with the error logged) when the platform has no identifier.
    static const std::string& deviceUniqueID();

    // deviceUniqueID unless replaced by ChangeNetworkIdForTesting.
    static std::string deviceNetworkUniqueID();
    static void ChangeNetworkIdForTesting(std::string id);
};

}  // namespace cadence
