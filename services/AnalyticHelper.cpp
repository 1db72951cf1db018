/*
 * Turns the game's static tracking calls into AnalyticsEvent records on two streams of one client.
 * Each static call does nothing without a current instance. Reporting events end in LogEvent,
 * which drops them unless the backend is READY; attribution events go to the client whatever that
 * status is. The typed TrackEvent adds its shared parameters and then runs through the name-based
 * one, so both share the log line and the READY check.
 */
#include "services/AnalyticHelper.h"

#include <cctype>

#include "platform/GameDebug.h"

namespace cadence {

AnalyticHelper::AnalyticHelper(AnalyticsClient& client, AnalyticsBackend& backend,
                               AttributionTokens tokens)
    : client_(client), backend_(backend), tokens_(std::move(tokens)) {}

void AnalyticHelper::TrackEvent(std::string_view name, const AnalyticParameters* properties, bool) {
    if (!HasCurrent()) return;
    // The text is built only at the eLog level, so other levels skip the formatting. The line is
    // written before LogEvent checks the backend, so an event seen in the log may still have been
    // dropped.
    if (GameDebug::DebugLevel() == GameDebug::EDebugLevel::eLog) {
        std::string pairs;
        if (properties) {
            for (const auto& [key, value] : *properties) {
                pairs += FormatIndexed(
                    "{0} -{1}  ", key,
                    std::visit([](const auto& v) { return FormatArgument(v); }, value));
            }
        }
        GameDebug::Log(std::string(name) + " " + pairs);
    }
    Current().LogEvent(name, properties);
}

void AnalyticHelper::TrackEvent(EventDataType type, AnalyticParameters properties, bool paged,
                                bool unused) {
    if (!HasCurrent()) return;
    // `properties` is this call's own copy, so the entries added here never reach the caller's
    // list.
    properties.emplace_back("u", mUseType);
    const std::string& location = Current().currentLocation;
    if (paged && !location.empty()) {
        std::string lower = location;
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes; hence the cast to unsigned char first.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        properties.emplace_back("p", lower);
    }
    TrackEvent(ToString(type), &properties, unused);
}

void AnalyticHelper::LogEvent(std::string_view name, const AnalyticParameters* properties) {
    if (backend_.status() != AnalyticsBackend::Status::READY) return;
    AnalyticsEvent event(AnalyticsStream::Reporting, std::string(name));
    if (properties) {
        event.attributes.reserve(properties->size());
        for (const auto& [key, value] : *properties)
            event.attributes.push_back({key, ReportingValue(value)});
    }
    client_.Send(std::move(event));
}

void AnalyticHelper::TrackAttributionEvent(AttributionRole role, std::optional<double> revenueUsd) {
    if (!HasCurrent()) return;
    // The view points into the current instance's tokens_; SendAttribution copies it into the
    // event.
    const std::string_view token = Current().tokens_.Token(role);
    if (!token.empty()) Current().SendAttribution(token, revenueUsd);
}

void AnalyticHelper::TrackAttributionEvent(std::string_view token,
                                           std::optional<double> revenueUsd) {
    if (HasCurrent() && !token.empty()) Current().SendAttribution(token, revenueUsd);
}

void AnalyticHelper::SendAttribution(std::string_view token, std::optional<double> revenueUsd) {
    AnalyticsEvent event(AnalyticsStream::Attribution, std::string(token));
    // A revenue of 0.0 still counts as given and sends both attributes; only nullopt leaves them
    // out. The currency is fixed, so callers must pass US dollars.
    if (revenueUsd) {
        event.attributes.push_back({"revenue", *revenueUsd});
        event.attributes.push_back({"currency", std::string("USD")});
    }
    client_.Send(std::move(event));
}

void AnalyticHelper::TrackAttributionSession(const std::string& environment) {
    if (!HasCurrent()) return;
    Current().client_.Send(
        AnalyticsEvent(AnalyticsStream::Attribution, "session", {{"environment", environment}}));
}

void AnalyticHelper::TrackAdRevenue(const AdRevenueRecord& record) {
    if (!HasCurrent()) return;
    // Revenue and currency go out as the record holds them, with no conversion to dollars.
    Current().client_.Send(AnalyticsEvent(AnalyticsStream::Attribution, "ad_revenue",
                                          {{"source", record.source},
                                           {"revenue", record.revenue},
                                           {"currency", record.currency},
                                           {"network", record.network},
                                           {"ad_unit", record.adUnit},
                                           {"placement", record.placement}}));
}

}  // namespace cadence
