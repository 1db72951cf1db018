#pragma once

#include <string>

namespace cadence {

// One paid advertisement impression as the mediation service reports it.
struct AdImpression {
    double revenue = 0;  // USD
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;  // "BANNER", "INTER", "REWARDED", ...
    std::string placement;
};

}  // namespace cadence
