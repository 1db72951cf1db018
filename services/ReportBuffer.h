#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace cadence {

// A product-analytics event raised before the service started, kept for replay.
struct ReportBuffer {
    std::string eventName;
    nlohmann::json datas;  // the property map, or null for none
};

}  // namespace cadence
