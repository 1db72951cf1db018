/*
 * Converts between the profile's 12-hour text and a 24-hour LocalDateTime. ShortDate handles the
 * date part in both directions, while this code adds the clock and the AM/PM half. Parse splits at
 * the first and last space, checks all three pieces and only then folds the half into the hour.
 * SecondsBetween relies on ShortDate's day count in the same way.
 */
#include "data/LocalDateTime.h"

#include <charconv>
#include <ctime>

namespace cadence {
namespace {

constexpr int kNoonHour = 12;

// from_chars may stop early, so the end pointer must reach the end of the text: "28x" is refused,
// not read as 28.
bool ReadInt(std::string_view text, int& value) {
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc{} && ptr == text.data() + text.size() && !text.empty();
}

// "h:mm:ss" into its three numbers, each in range.
bool ReadClock(std::string_view text, int& hour, int& minute, int& second) {
    // Equal positions mean a single colon. With three colons the middle piece contains one itself,
    // so ReadInt rejects it.
    const std::size_t first = text.find(':');
    const std::size_t last = text.rfind(':');
    if (first == std::string_view::npos || first == last) return false;
    return ReadInt(text.substr(0, first), hour) &&
           ReadInt(text.substr(first + 1, last - first - 1), minute) &&
           ReadInt(text.substr(last + 1), second) && hour >= 1 && hour <= kNoonHour &&
           minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           text.size() - last - 1 == 2 && last - first - 1 == 2;
}

std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

std::string LocalDateTime::Format() const {
    // Hour 0 prints as 12 AM, 12 as 12 PM and 17 as 5 PM.
    const int twelve = hour % kNoonHour == 0 ? kNoonHour : hour % kNoonHour;
    return ShortDate::Format(date) + " " + std::to_string(twelve) + ":" + TwoDigits(minute) + ":" +
           TwoDigits(second) + (hour < kNoonHour ? " AM" : " PM");
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    // In "12/30/2026 5:06:28 PM" the spaces are at 10 and 18, leaving seven characters of clock
    // between them.
    const std::size_t dateEnd = text.find(' ');
    const std::size_t clockEnd = text.rfind(' ');
    if (dateEnd == std::string_view::npos || dateEnd == clockEnd) return std::nullopt;
    const auto date = ShortDate::Parse(text.substr(0, dateEnd));
    const std::string_view half = text.substr(clockEnd + 1);
    LocalDateTime moment;
    if (!date || (half != "AM" && half != "PM") ||
        !ReadClock(text.substr(dateEnd + 1, clockEnd - dateEnd - 1), moment.hour, moment.minute,
                   moment.second))
        return std::nullopt;
    moment.date = *date;
    // The remainder turns 12 into 0 before the half is added: 12 AM gives 0, 12 PM gives 12, 5 PM
    // gives 17.
    moment.hour = moment.hour % kNoonHour + (half == "PM" ? kNoonHour : 0);
    return moment;
}

std::int64_t LocalDateTime::SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) {
    const auto clock = [](const LocalDateTime& t) {
        return static_cast<std::int64_t>(t.hour) * 3600 + t.minute * 60 + t.second;
    };
    // From 23:59:50 to 00:00:10 the next day: 86400 + 10 - 86390 = 20.
    return static_cast<std::int64_t>(ShortDate::DaysBetween(from.date, to.date)) * 86400 +
           clock(to) - clock(from);
}

}  // namespace cadence
