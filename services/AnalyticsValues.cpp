/*
 * Converts the two kinds of event parameters, typed variants and JSON entries, into the client's
 * AnalyticsValue. ReportingValue turns most types into text, while the JSON path keeps booleans
 * and numbers typed.
 */
#include "services/AnalyticsValues.h"

#include <algorithm>
#include <charconv>

namespace cadence {
namespace {

AnalyticsValue JsonValue(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::string:
            return value.get<std::string>();
        case nlohmann::json::value_t::boolean:
            return value.get<bool>();
        case nlohmann::json::value_t::number_integer:
            return value.get<std::int64_t>();
        case nlohmann::json::value_t::number_unsigned:
            // The JSON parser stores non-negative integers as unsigned, so a parsed 5 comes
            // through here and leaves with the same signed type as -5.
            return static_cast<std::int64_t>(value.get<std::uint64_t>());
        case nlohmann::json::value_t::number_float:
            return value.get<double>();
        default:
            // Null, arrays and objects become their JSON text, so a null value is sent as "null".
            return value.dump();
    }
}

}  // namespace

// The alternative held decides, not the value: an int 3 becomes "3", an int64 3 stays a number.
// With the other five types handled above, only float is left for the last std::get.
AnalyticsValue ReportingValue(const AnalyticParameter& parameter) {
    if (const double* real = std::get_if<double>(&parameter)) return *real;
    if (const std::int64_t* wide = std::get_if<std::int64_t>(&parameter)) return *wide;
    if (const std::string* text = std::get_if<std::string>(&parameter)) return *text;
    if (const bool* flag = std::get_if<bool>(&parameter))
        return std::string(*flag ? "True" : "False");
    if (const int* number = std::get_if<int>(&parameter)) return std::to_string(*number);
    // The shortest text that reads back as the same float: 0.1f is "0.1".
    char text[32];
    // std::to_chars writes no terminating zero, so the string is cut at the returned end.
    const auto end = std::to_chars(text, text + sizeof text, std::get<float>(parameter)).ptr;
    return std::string(text, end);
}

void AppendJsonAttributes(const nlohmann::json& properties,
                          std::vector<AnalyticsAttribute>& attributes) {
    if (!properties.is_object()) return;
    for (const auto& entry : properties.items()) {
        const std::string& key = entry.key();
        const auto same = std::find_if(attributes.begin(), attributes.end(),
                                       [&](const AnalyticsAttribute& a) { return a.key == key; });
        if (same != attributes.end()) {
            // Replaced in place, so the attribute keeps its position; new keys go to the end.
            same->value = JsonValue(entry.value());
        } else {
            attributes.push_back({key, JsonValue(entry.value())});
        }
    }
}

}  // namespace cadence
