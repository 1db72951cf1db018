#pragma once

#include <string_view>

namespace cadence {

// What an attribution event stands for; each role is sent under its own six-character token.
enum class AttributionRole {
    adv_show_success,
    adi_show_success,
    ad_impression,
    ad_impression_value,
    total_ads_revenue_001,
    total_ads_revenue_002,
    total_ads_revenue_003,
    total_ads_revenue_004,
    total_ads_revenue_005,
    ad_revenue,
    click_revive,
    click_use,
    nu_enter_overpage,
    Play_song_1,
    Play_song_2,
    Play_song_3,
    Play_song_4,
    Play_song_5,
    Play_song_6,
    Play_song_7,
    Play_song_10,
    day2_open,
};
inline constexpr int kAttributionRoleCount = 22;

std::string_view ToString(AttributionRole role);

}  // namespace cadence
