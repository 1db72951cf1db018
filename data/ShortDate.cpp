/*
 * Reads, prints and compares calendar dates, leaving month lengths and leap years to std::chrono.
 * Parse takes the numbers off the front of the text one at a time and validates the result as a
 * whole. DayOfYear is built on DaysBetween.
 */
#include "data/ShortDate.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace cadence {
namespace {

std::chrono::year_month_day ToChrono(const CivilDate& d) {
    return std::chrono::year_month_day{std::chrono::year{d.year},
                                       std::chrono::month{static_cast<unsigned>(d.month)},
                                       std::chrono::day{static_cast<unsigned>(d.day)}};
}

// Reads up to `stop`, or to the end when `stop` is '\0', and removes what it read: "12/30/2026"
// yields 12 and leaves "30/2026". On failure `text` is unchanged.
std::optional<int> ReadNumber(std::string_view& text, char stop) {
    const std::size_t end = stop ? text.find(stop) : text.size();
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + end, value);
    if (ec != std::errc{} || ptr != text.data() + end) return std::nullopt;
    text.remove_prefix(stop ? end + 1 : end);
    return value;
}

}  // namespace

CivilDate ShortDate::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string ShortDate::Format(const CivilDate& d) {
    return std::to_string(d.month) + "/" + std::to_string(d.day) + "/" + std::to_string(d.year);
}

std::optional<CivilDate> ShortDate::Parse(std::string_view text) {
    // Each read depends on the one before having moved `text` on, so a failure skips the rest and
    // leaves `year` empty.
    const auto month = ReadNumber(text, '/');
    const auto day = month ? ReadNumber(text, '/') : std::nullopt;
    const auto year = day ? ReadNumber(text, '\0') : std::nullopt;
    if (!year) return std::nullopt;
    const CivilDate date{*year, *month, *day};
    // ok() checks the day against its month: 2/29/2028 passes, 2/29/2027 does not.
    if (date.month < 1 || date.month > 12 || date.day < 1 || !ToChrono(date).ok())
        return std::nullopt;
    return date;
}

int ShortDate::DayOfYear(const CivilDate& d) {
    // January 1 is zero days from itself, hence the 1 added; February 1 gives 31 + 1 = 32.
    return DaysBetween({d.year, 1, 1}, d) + 1;
}

// Both dates become serial day numbers, so month and year ends need no special handling:
// 12/30/2026 to 1/2/2027 is 3.
int ShortDate::DaysBetween(const CivilDate& from, const CivilDate& to) {
    const auto a = std::chrono::sys_days{ToChrono(from)};
    const auto b = std::chrono::sys_days{ToChrono(to)};
    return static_cast<int>((b - a).count());
}

}  // namespace cadence
