/*
 * Returns the version and package identifier compiled in as build macros.
 */
#include "platform/AppInfo.h"

namespace cadence {

std::string AppInfo::Version() {
    return CADENCE_VERSION;
}
std::string AppInfo::PackageId() {
    return CADENCE_PACKAGE_ID;
}

}  // namespace cadence
