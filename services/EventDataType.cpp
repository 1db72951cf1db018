/*
 * Gives each typed event the name under which AnalyticHelper::TrackEvent sends it.
 */
#include "services/EventDataType.h"

#include <array>

namespace cadence {

std::string_view ToString(EventDataType type) {
    // The position is the enum's value, so adv_show, value 18, reads index 18. A new event needs
    // its name at the same place in both lists.
    static constexpr std::array<std::string_view, 29> kNames = {
        "page_main",
        "page_prepare",
        "page_revive",
        "page_settlement",
        "page_show_shop",
        "click_play",
        "click_return",
        "game_start",
        "game_enter",
        "game_again",
        "game_revive",
        "click_next",
        "click_replay",
        "click_listen",
        "click_back",
        "click_song_filter",
        "game_finish",
        "play_song",
        "adv_show",
        "adv_show_success",
        "adi_show",
        "adi_show_success",
        "Ad_revenue_impression",
        "Total_Ads_Revenue_001",
        "Total_Ads_Revenue_002",
        "Total_Ads_Revenue_003",
        "user_type",
        "Ram",
        "ad_impression",
    };
    const auto index = static_cast<std::size_t>(type);
    // Values past the table yield an empty name instead of reading beyond the array.
    return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace cadence
