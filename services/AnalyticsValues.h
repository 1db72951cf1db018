#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/AnalyticsEvent.h"

namespace cadence {

// A parameter of the analytics and crash-reporting service, with the type it was raised with:
// the service tells a double and a 64-bit integer from everything else, which it takes as text.
using AnalyticParameter = std::variant<std::string, bool, int, std::int64_t, float, double>;
using AnalyticParameters = std::vector<std::pair<std::string, AnalyticParameter>>;

// Double and 64-bit integer as they are, every other parameter as its en-US text ("3",
// "True", "0.25").
AnalyticsValue ReportingValue(const AnalyticParameter& parameter);

// The entries of a JSON object as typed attributes (text, boolean, integer, floating point;
// arrays and objects as their JSON text). An entry replaces an attribute of the same key.
// Anything but an object adds nothing.
void AppendJsonAttributes(const nlohmann::json& properties,
                          std::vector<AnalyticsAttribute>& attributes);

}  // namespace cadence
