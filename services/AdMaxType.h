#pragma once

#include <string>

namespace cadence {

// The mediation account key and the unit ids of each format, settings of the build.
struct AdMaxType {
    std::string appKey;
    std::string Rewarded;
    std::string Interstitial;
    std::string Interstitial2;  // empty: no secondary interstitial
    std::string Banner;

    static AdMaxType FromBuildSettings();
};

}  // namespace cadence
