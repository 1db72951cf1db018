#pragma once

#include <array>
#include <string>
#include <string_view>

#include "services/AttributionRole.h"

namespace cadence {

// The token of each attribution role, read from "role=token" pairs separated by commas (the
// build setting attribution_tokens). Unknown roles and tokens that are not six characters are
// logged and left out; a role without a token is not sent.
class AttributionTokens {
public:
    AttributionTokens() = default;
    explicit AttributionTokens(std::string_view pairs);
    static AttributionTokens FromBuildSettings();

    // Empty when the role has no token.
    std::string_view Token(AttributionRole role) const {
        return tokens_[static_cast<std::size_t>(role)];
    }

private:
    std::array<std::string, kAttributionRoleCount> tokens_;
};

}  // namespace cadence
