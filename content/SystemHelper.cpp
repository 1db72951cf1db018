/*
 * Reads the platform's device identifier once, normalises it and keeps it for the process. The
 * network identifier is a separate copy, filled from the device one on its first read unless a
 * replacement was set earlier.
 */
#include "content/SystemHelper.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/Device.h"
#include "platform/Log.h"

namespace cadence {
namespace {

std::string ComputeDeviceId() {
    std::optional<std::string> id = Device::UniqueIdentifier();
    // The fallback carries no prefix, and deviceUniqueID caches it, so a failed lookup is not
    // retried in this process.
    if (!id) {
        Log::Error(std::string("SG Can't not get DeviceID ") + "no unique device identifier");
        return "Default";
    }
    std::erase(*id, '-');
    std::transform(id->begin(), id->end(), id->begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "ANR_" + *id;
}

std::optional<std::string>& NetworkId() {
    static std::optional<std::string> id;
    return id;
}

}  // namespace

const std::string& SystemHelper::deviceUniqueID() {
    static const std::string id = ComputeDeviceId();
    return id;
}

std::string SystemHelper::deviceNetworkUniqueID() {
    std::optional<std::string>& id = NetworkId();
    if (!id) id = deviceUniqueID();
    return *id;
}

void SystemHelper::ChangeNetworkIdForTesting(std::string id) {
    NetworkId() = std::move(id);
}

}  // namespace cadence
