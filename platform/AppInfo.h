#pragma once

#include <string>

namespace cadence {

// What the application knows of itself, from the build settings (CMake's project version and
// CADENCE_PACKAGE_ID).
class AppInfo {
public:
    static std::string Version();    // "0.1.0"
    static std::string PackageId();  // reverse-domain identifier of the application
};

}  // namespace cadence
