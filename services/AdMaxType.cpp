/*
 * Collects the advertisement key and unit ids from the build's settings into one AdMaxType, which
 * AdMax then takes and keeps by value.
 */
#include "services/AdMaxType.h"

#include <cadence/BuildSettings.h>

namespace cadence {

AdMaxType AdMaxType::FromBuildSettings() {
    namespace settings = build_settings;
    return {.appKey = settings::kAdSdkKey.Text(),
            .Rewarded = settings::kAdUnitRewarded.Text(),
            .Interstitial = settings::kAdUnitInterstitial.Text(),
            .Interstitial2 = settings::kAdUnitInterstitial2.Text(),
            .Banner = settings::kAdUnitBanner.Text()};
}

}  // namespace cadence
