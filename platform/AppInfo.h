#pragma once

#include <string>

namespace cadence {

// What the application knows of itself.
class AppInfo {
public:
    static std::string Version();    // "0.1.0"
    static std::string PackageId();  // reverse-domain identifier of the application
};

}  // namespace cadence
