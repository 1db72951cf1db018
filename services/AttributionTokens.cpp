/*
 * Fills the per-role token table from one text, cutting off a pair at a time and finding its role
 * by comparing names.
 */
#include "services/AttributionTokens.h"

#include <cadence/BuildSettings.h>

#include "platform/Log.h"

namespace cadence {
namespace {

constexpr std::size_t kTokenLength = 6;

}  // namespace

AttributionTokens::AttributionTokens(std::string_view pairs) {
    while (!pairs.empty()) {
        const auto comma = pairs.find(',');
        const std::string_view pair = pairs.substr(0, comma);
        // From "click_use=abc123,day2_open=xyz789" the first pass takes "click_use=abc123" and
        // leaves the rest; without a comma the remainder becomes empty and the loop ends.
        pairs = comma == std::string_view::npos ? std::string_view() : pairs.substr(comma + 1);
        const auto equals = pair.find('=');
        const std::string_view role = pair.substr(0, equals);
        const std::string_view token =
            equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
        bool known = false;
        for (int i = 0; i < kAttributionRoleCount; ++i) {
            // The match is exact: case counts and spaces are not trimmed.
            if (ToString(static_cast<AttributionRole>(i)) != role) continue;
            known = true;
            if (token.size() == kTokenLength) {
                // When a role appears twice, its last six-character token wins.
                tokens_[i] = token;
            } else {
                Log::Error("attribution token of \"" + std::string(role) +
                           "\" is not six characters; the role is not sent");
            }
        }
        if (!known) Log::Error("unknown attribution role \"" + std::string(role) + "\"");
    }
}

AttributionTokens AttributionTokens::FromBuildSettings() {
    return AttributionTokens(build_settings::kAttributionTokens.Text());
}

}  // namespace cadence
