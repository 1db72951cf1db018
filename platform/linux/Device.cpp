#include "platform/Device.h"

#include <fstream>

namespace cadence {
namespace {

// First line of a file without surrounding whitespace; empty when it cannot be read.
std::string ReadTrimmedLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> Device::UniqueIdentifier() {
    // systemd's machine id, or D-Bus's copy of it on systems without systemd.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::string id = ReadTrimmedLine(path);
        if (!id.empty()) return id;
    }
    return std::nullopt;
}

}  // namespace cadence
