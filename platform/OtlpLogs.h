#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsEvent.h"

namespace cadence {

// The wire form of analytics: OTLP/HTTP JSON log records, so a stock OpenTelemetry Collector
// can take the events in. Each event is one log record whose eventName is the event's name;
// its properties are the record's typed attributes and "event.id" makes a resend
// recognisable.
class OtlpLogs {
public:
    // The log record of one event without its id, as kept in the queue.
    static std::string EncodeRecord(const AnalyticsEvent& event);

    struct Identity {
        std::string serviceName;     // resource "service.name"
        std::string projectId;       // resource "cadence.project_id"; collectors check it
        std::string installationId;  // resource "cadence.installation_id"
    };
    struct Queued {
        std::string eventId;
        std::string_view record;  // as EncodeRecord wrote it
    };
    // One export request body holding `records` in order.
    static std::string EncodeBatch(const Identity& identity, const std::vector<Queued>& records);

    // What a collector reads out of one export request.
    struct Received {
        std::string serviceName;
        std::string projectId;
        std::string installationId;
        struct Record {
            std::string eventId;
            nlohmann::json line;  // as Line() writes it
        };
        std::vector<Record> records;
    };
    // Nullopt when the body is not an export request of this shape.
    static std::optional<Received> Read(std::string_view body);

    // The flat form kept in JSON-lines files: {"id", "name", "timeUnixNano", "attributes":
    // {key: plain value}}; "id" is left out when empty.
    static nlohmann::json Line(std::string_view eventId, std::string_view name,
                               std::int64_t timeUnixNano, nlohmann::json attributes);
    static nlohmann::json Line(const AnalyticsEvent& event);

    // {"key":..., "value":{"stringValue"|"boolValue"|"intValue"|"doubleValue": ...}}.
    static nlohmann::json EncodeAttribute(const AnalyticsAttribute& attribute);
    // A typed OTLP value as plain JSON (intValue text becomes a number); null when unknown.
    static nlohmann::json DecodeValue(const nlohmann::json& value);
};

}  // namespace cadence
