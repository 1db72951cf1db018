#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cadence {

// Calendar dates in the en-US short form the profile stores ("12/30/2026", month/day/year
// without leading zeros), in the device's local time.
struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    bool operator==(const CivilDate&) const = default;
};

class ShortDate {
public:
    static CivilDate Today();
    static std::string Format(const CivilDate& date);
    // Nullopt for text that is not a valid month/day/year date.
    static std::optional<CivilDate> Parse(std::string_view text);
    // 1..366.
    static int DayOfYear(const CivilDate& date);
    // Whole days from `from` to `to` (negative when `to` is earlier).
    static int DaysBetween(const CivilDate& from, const CivilDate& to);
};

}  // namespace cadence
