#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/AnalyticsClient.h"
#include "platform/CurrentInstance.h"
#include "services/AnalyticsBackend.h"
#include "services/AnalyticsValues.h"
#include "services/AttributionTokens.h"
#include "services/EventDataType.h"

namespace cadence {

// Events of the analytics and crash-reporting service (free names, typed parameters) and of
// the attribution service (tokens). Reporting events leave only while the backend is READY;
// before that they are neither sent nor kept.
class AnalyticHelper : public CurrentInstance<AnalyticHelper> {
public:
    AnalyticHelper(AnalyticsClient& client, AnalyticsBackend& backend, AttributionTokens tokens);

    // Logs the name and each "{0} -{1}  " pair at debug level, then sends. The last argument
    // has no effect.
    static void TrackEvent(std::string_view name, const AnalyticParameters* properties = nullptr,
                           bool unused = false);
    static void TrackEvent(std::string_view name, const AnalyticParameters& properties,
                           bool unused = false) {
        TrackEvent(name, &properties, unused);
    }
    // Adds "u" = mUseType and, when paged and a location is set, "p" = the location in lower
    // case, then sends under the value's name.
    static void TrackEvent(EventDataType type, AnalyticParameters properties, bool paged = false,
                           bool unused = false);

    // One attribution event under the role's token; `revenueUsd` adds the revenue.
    static void TrackAttributionEvent(AttributionRole role,
                                      std::optional<double> revenueUsd = std::nullopt);
    static void TrackAttributionEvent(std::string_view token,
                                      std::optional<double> revenueUsd = std::nullopt);
    // Opens the attribution session of this run (AttributionStartup, once per run).
    static void TrackAttributionSession(const std::string& environment);
    // The attribution service's record of one paid impression.
    struct AdRevenueRecord {
        std::string source;
        double revenue = 0;
        std::string currency;
        std::string network;
        std::string adUnit;
        std::string placement;
    };
    static void TrackAdRevenue(const AdRevenueRecord& record);

    std::string currentLocation;
    static inline int mUseType = 0;

private:
    void LogEvent(std::string_view name, const AnalyticParameters* properties);
    void SendAttribution(std::string_view token, std::optional<double> revenueUsd);

    AnalyticsClient& client_;
    AnalyticsBackend& backend_;
    AttributionTokens tokens_;
};

}  // namespace cadence
