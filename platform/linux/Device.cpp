#include "platform/Device.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/AppInfo.h"
#include "platform/Crypto.h"
#include "platform/linux/RouteTable.h"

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

// The first of the POSIX locale variables that is set, in their order of precedence.
std::string UserLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) return v;
    }
    return {};
}

// "zh_TW.UTF-8" -> "TW"; empty when the locale names no region.
std::string LocaleRegion(const std::string& locale) {
    const auto underscore = locale.find('_');
    return underscore == std::string::npos ? "" : locale.substr(underscore + 1, 2);
}

}  // namespace

std::optional<std::string> Device::CountryCode() {
    const std::string region = LocaleRegion(UserLocale());
    const bool letters = region.size() == 2 &&
                         std::isalpha(static_cast<unsigned char>(region[0])) &&
                         std::isalpha(static_cast<unsigned char>(region[1]));
    if (!letters) return std::nullopt;
    return std::string{static_cast<char>(std::toupper(static_cast<unsigned char>(region[0]))),
                       static_cast<char>(std::toupper(static_cast<unsigned char>(region[1])))};
}

std::optional<std::string> Device::UniqueIdentifier() {
    // systemd's machine id, or D-Bus's copy of it on systems without systemd. It is hashed
    // with the package identifier, as systemd recommends for ids an application hands out.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const std::string id = ReadTrimmedLine(path);
        if (id.empty()) continue;
        const std::string salted = AppInfo::PackageId() + ":" + id;
        return Crypto::Hex(Crypto::Sha256(Crypto::View(salted))).substr(0, 32);
    }
    return std::nullopt;
}

NetworkReachability Device::InternetReachability() {
    return RouteTable::Read();
}

}  // namespace cadence
