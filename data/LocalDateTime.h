#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/ShortDate.h"

namespace cadence {

// A wall-clock moment in the device's local time, stored as the en-US general text form
// ("12/30/2026 5:06:28 PM"), which Parse reads back to the same second.
struct LocalDateTime {
    CivilDate date;
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;

    bool operator==(const LocalDateTime&) const = default;

    static LocalDateTime Now();
    std::string Format() const;
    // Nullopt for text that is not such a date and time.
    static std::optional<LocalDateTime> Parse(std::string_view text);
    // Wall-clock seconds from `from` to `to` (negative when `to` is earlier).
    static std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
};

}  // namespace cadence
