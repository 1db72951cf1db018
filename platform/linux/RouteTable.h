#pragma once

#include <filesystem>

#include "platform/Device.h"

namespace cadence {

// Network reachability as the Linux kernel reports it: the IPv4 and IPv6 routing tables under
// `procNet` (/proc/net) and the interfaces under `sysNet` (/sys/class/net). The network is
// reachable when a default route leaves through an interface that is up; through a cellular
// modem (PPP, raw IP or a "wwan" device) it counts as carrier data, through anything else
// (wired, Wi-Fi, a VPN over them) as a local-area network. Both folders are parameters so
// tests can describe a machine in files.
class RouteTable {
public:
    static NetworkReachability Read(const std::filesystem::path& procNet = "/proc/net",
                                    const std::filesystem::path& sysNet = "/sys/class/net");
};

}  // namespace cadence
