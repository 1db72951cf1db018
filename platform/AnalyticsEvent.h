#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace cadence {

// One typed value of an analytics event, as the collectors take them in.
using AnalyticsValue = std::variant<std::string, bool, std::int64_t, double>;

struct AnalyticsAttribute {
    std::string key;
    AnalyticsValue value;
};

// The three outside services the game reports to; each has its own collector and queue order.
enum class AnalyticsStream { Product, Reporting, Attribution };
inline constexpr int kAnalyticsStreamCount = 3;

// Lower-case name used in collector paths, file names and the database.
const char* StreamName(AnalyticsStream stream);

struct AnalyticsEvent {
    AnalyticsEvent(AnalyticsStream stream, std::string name,
                   std::vector<AnalyticsAttribute> attributes = {})
        : stream(stream), name(std::move(name)), attributes(std::move(attributes)) {}

    AnalyticsStream stream;
    std::string name;
    std::vector<AnalyticsAttribute> attributes;
    std::int64_t timeUnixNano = 0;  // 0 until the client stamps it
};

}  // namespace cadence
