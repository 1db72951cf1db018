#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace cadence {

// The outside pages the settings and rating screens may open. Each address is made only from
// a build setting (the maker's web site, the platform store), a fixed path and the package
// identifier, and is checked before it is opened: nothing a player or a file supplies ever
// becomes a link.
class SettingsLinks {
public:
    enum class Link { Privacy, Terms, Store };

    // What opens an address: the system browser; tests put a recorder here.
    static inline std::function<bool(std::string_view)> browser;

    // The link's address, or "" when a build setting it needs is not a plain https host
    // (or the package identifier has characters a package name cannot have).
    static std::string Url(Link link);
    // Opens the link in the system browser; false when its address is empty or the
    // browser could not be started.
    static bool Open(Link link);

    // Whether `host` is "https://" and a host name (letters, digits, dots, hyphens) with no
    // path, query or credentials.
    static bool IsPlainHttpsHost(const std::string& host);
    // Whether `id` is a reverse-domain package identifier (letters, digits, '_' and '.').
    static bool IsPackageId(const std::string& id);
};

}  // namespace cadence
