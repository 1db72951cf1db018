/*
 * Works out reachability by listing the interfaces that carry a default route and then reading the
 * folder of each to learn whether it is up and what kind it is. The search ends at the first
 * usable interface that is not cellular; a cellular one is only remembered in case nothing better
 * follows. Files that cannot be read yield an empty word or 0 rather than an exception.
 */
#include "platform/linux/RouteTable.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cadence {
namespace {

namespace fs = std::filesystem;

// Compares digits as text because an IPv6 address has 32 of them, more than unsigned long holds.
// It serves "00000000" and the prefix length "00" alike; an empty field is not zero.
bool IsZeroHex(const std::string& text) {
    return !text.empty() && text.find_first_not_of('0') == std::string::npos;
}

constexpr unsigned long kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned long kRouteReject = 0x0200;  // RTF_REJECT: "unreachable" routes
constexpr unsigned long kInterfaceUp = 0x1;     // IFF_UP
constexpr int kTypeLoopback = 772;              // ARPHRD_LOOPBACK
constexpr int kTypePpp = 512;                   // ARPHRD_PPP
constexpr int kTypeRawIp = 519;                 // ARPHRD_RAWIP, used by LTE/5G modems

std::string ReadWord(const fs::path& file) {
    std::ifstream in(file);
    std::string word;
    in >> word;
    return word;
}

// 0 for text that is not a number: a malformed line counts as no route.
unsigned long Number(const std::string& text, int base) {
    try {
        return std::stoul(text, nullptr, base);
    } catch (const std::exception&) {
        return 0;
    }
}

unsigned long ReadNumber(const fs::path& file, int base) {
    return Number(ReadWord(file), base);
}

// A zero destination with a zero mask or prefix length matches every address. Flags are
// hexadecimal: 0003 passes, 0201 is up but rejected, and unreadable flags become 0, which lacks
// the up bit.
bool UsableDefault(const std::string& destination, const std::string& prefix,
                   const std::string& flags) {
    const unsigned long bits = Number(flags, 16);
    return IsZeroHex(destination) && IsZeroHex(prefix) && (bits & kRouteUp) &&
           !(bits & kRouteReject);
}

// Interfaces that carry a usable default route, IPv4 then IPv6.
std::vector<std::string> DefaultRouteInterfaces(const fs::path& procNet) {
    std::vector<std::string> names;
    std::ifstream v4(procNet / "route");
    std::string line;
    std::getline(v4, line);  // the column names
    while (std::getline(v4, line)) {
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refs, use, metric, mask;
        if (!(fields >> name >> destination >> gateway >> flags >> refs >> use >> metric >> mask))
            continue;
        if (UsableDefault(destination, mask, flags)) names.push_back(name);
    }
    std::ifstream v6(procNet / "ipv6_route");
    while (std::getline(v6, line)) {
        // destination prefix source prefix next-hop metric refs use flags name
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, hop, metric, refs, use, flags, name;
        if (!(fields >> destination >> prefix >> source >> sourcePrefix >> hop >> metric >> refs >>
              use >> flags >> name))
            continue;
        if (UsableDefault(destination, prefix, flags)) names.push_back(name);
    }
    return names;
}

// An interface whose folder is missing yields an empty state and counts as down.
bool IsUp(const fs::path& interface) {
    const std::string state = ReadWord(interface / "operstate");
    if (state == "up") return true;
    // Drivers that do not track the link (tunnels, some virtual devices) say "unknown".
    return state == "unknown" && (ReadNumber(interface / "flags", 16) & kInterfaceUp) &&
           ReadWord(interface / "carrier") == "1";
}

// The type settles PPP and raw IP modems. A modem that presents itself as an Ethernet card has
// another type, so the uevent file is searched as well.
bool IsCellular(const fs::path& interface) {
    const int type = int(ReadNumber(interface / "type", 10));
    if (type == kTypePpp || type == kTypeRawIp) return true;
    std::ifstream uevent(interface / "uevent");
    std::string line;
    while (std::getline(uevent, line))
        if (line == "DEVTYPE=wwan") return true;
    return false;
}

}  // namespace

NetworkReachability RouteTable::Read(const fs::path& procNet, const fs::path& sysNet) {
    NetworkReachability best = NetworkReachability::NotReachable;
    for (const std::string& name : DefaultRouteInterfaces(procNet)) {
        const fs::path interface = sysNet / name;
        // The name becomes one folder under sysNet; a slash would make the path lead elsewhere.
        if (name.find('/') != std::string::npos || !IsUp(interface)) continue;
        if (int(ReadNumber(interface / "type", 10)) == kTypeLoopback) continue;
        // With wwan0 listed before wlan0, the first pass stores carrier data and the second
        // returns local-area network.
        if (!IsCellular(interface)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        best = NetworkReachability::ReachableViaCarrierDataNetwork;
    }
    return best;
}

}  // namespace cadence
