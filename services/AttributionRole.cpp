/*
 * Maps each attribution role to the name that AttributionTokens matches against the build
 * setting's text.
 */
#include "services/AttributionRole.h"

#include <array>

namespace cadence {

std::string_view ToString(AttributionRole role) {
    // Indexed by the enum's value, so both lists must keep the same order: Play_song_10 is value
    // 20 and the entry at index 20.
    static constexpr std::array<std::string_view, kAttributionRoleCount> kNames = {
        "adv_show_success",      "adi_show_success",
        "ad_impression",         "ad_impression_value",
        "total_ads_revenue_001", "total_ads_revenue_002",
        "total_ads_revenue_003", "total_ads_revenue_004",
        "total_ads_revenue_005", "ad_revenue",
        "click_revive",          "click_use",
        "nu_enter_overpage",     "Play_song_1",
        "Play_song_2",           "Play_song_3",
        "Play_song_4",           "Play_song_5",
        "Play_song_6",           "Play_song_7",
        "Play_song_10",          "day2_open",
    };
    const auto index = static_cast<std::size_t>(role);
    // A value outside the table gives an empty name.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace cadence
