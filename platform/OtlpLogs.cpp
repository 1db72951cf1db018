/*
 * Turns analytics events into OTLP log JSON and back. EncodeRecord writes an event once as text
 * without an id; EncodeBatch later splices an id into each stored text and wraps the records in
 * one request, with the identity as resource attributes. Read takes such a request apart again and
 * builds each record's flat form with Line. The Line overload for an event reaches the same form
 * by encoding and decoding its attributes. EncodeRecord and EncodeBatch both depend on the exact
 * text of kRecordStart, so they have to change together.
 */
#include "platform/OtlpLogs.h"

namespace cadence {
namespace {

// Every record starts with its attributes, so the id can be put in front of them without
// parsing the stored text again.
constexpr std::string_view kRecordStart = R"({"attributes":[)";

nlohmann::json StringAttribute(std::string_view key, std::string_view value) {
    return {{"key", key}, {"value", {{"stringValue", value}}}};
}

}  // namespace

const char* StreamName(AnalyticsStream stream) {
    switch (stream) {
        case AnalyticsStream::Product:
            return "product";
        case AnalyticsStream::Reporting:
            return "reporting";
        case AnalyticsStream::Attribution:
            return "attribution";
    }
    // Reached by a value that matches none of the cases, for example one cast from an integer; it
    // counts as product.
    return "product";
}

nlohmann::json OtlpLogs::EncodeAttribute(const AnalyticsAttribute& attribute) {
    nlohmann::json value;
    // T has to match one of the four types exactly, since nothing is converted here. A further
    // alternative in the variant would still compile, but would leave `value` null, and
    // DecodeValue turns that into a plain null.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) value["stringValue"] = v;
            if constexpr (std::is_same_v<T, bool>) value["boolValue"] = v;
            // OTLP's JSON mapping writes 64-bit integers as decimal text.
            if constexpr (std::is_same_v<T, std::int64_t>) value["intValue"] = std::to_string(v);
            if constexpr (std::is_same_v<T, double>) value["doubleValue"] = v;
        },
        attribute.value);
    return {{"key", attribute.key}, {"value", std::move(value)}};
}

nlohmann::json OtlpLogs::DecodeValue(const nlohmann::json& value) {
    if (!value.is_object()) return nullptr;
    if (auto it = value.find("stringValue"); it != value.end()) return *it;
    if (auto it = value.find("boolValue"); it != value.end()) return *it;
    if (auto it = value.find("doubleValue"); it != value.end()) return *it;
    if (auto it = value.find("intValue"); it != value.end()) {
        // A bare number is accepted next to the text form that EncodeAttribute writes, so senders
        // that don't quote their integers can be read too.
        if (it->is_number_integer()) return *it;
        if (!it->is_string()) return nullptr;
        try {
            // stoll throws on text without leading digits and on numbers beyond 64 bits, and both
            // end as null. It stops at the first character that doesn't fit, so "12x" reads as 12.
            return std::stoll(it->get<std::string>());
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    return nullptr;
}

std::string OtlpLogs::EncodeRecord(const AnalyticsEvent& event) {
    nlohmann::json attributes = nlohmann::json::array();
    for (const AnalyticsAttribute& attribute : event.attributes)
        attributes.push_back(EncodeAttribute(attribute));
    std::string text(kRecordStart);
    // kRecordStart already ends in the opening bracket, so the dumped list is appended from its
    // second character and brings its own closing one. Without attributes the list is "[]" and the
    // text begins {"attributes":[],"timeUnixNano":
    const std::string list = attributes.dump();
    text.append(list, 1, list.size() - 1);  // the list without its opening bracket
    text += R"(,"timeUnixNano":")" + std::to_string(event.timeUnixNano) + '"';
    // Dumping the name as a JSON value adds the quotes and escapes the characters that need it.
    text += R"(,"eventName":)" + nlohmann::json(event.name).dump();
    text += R"(,"body":{"stringValue":)" + nlohmann::json(event.name).dump() + "}}";
    return text;
}

std::string OtlpLogs::EncodeBatch(const Identity& identity, const std::vector<Queued>& records) {
    const nlohmann::json resource = {
        {"attributes",
         {StringAttribute("service.name", identity.serviceName),
          StringAttribute("cadence.project_id", identity.projectId),
          StringAttribute("cadence.installation_id", identity.installationId)}}};
    std::string body = R"({"resourceLogs":[{"resource":)" + resource.dump() +
                       R"(,"scopeLogs":[{"scope":{"name":"cadence.analytics"},"logRecords":[)";
    bool first = true;
    // A skipped record leaves no gap: `first` changes only when a record is written, so the commas
    // stay right even if the first entry is dropped.
    for (const Queued& queued : records) {
        const std::string_view record = queued.record;
        if (!record.starts_with(kRecordStart)) continue;  // not written by EncodeRecord
        if (!first) body += ',';
        first = false;
        body += kRecordStart;
        body += StringAttribute("event.id", queued.eventId).dump();
        // What follows the prefix is either the first stored attribute or, for an event without
        // attributes, the closing bracket. A comma is needed only in the first case:
        // `{...}],"timeUnixNano"` against `{...},{...}],"timeUnixNano"`.
        const std::string_view rest = record.substr(kRecordStart.size());
        if (!rest.starts_with(']')) body += ',';
        body += rest;
    }
    body += "]}]}]}";
    return body;
}

nlohmann::json OtlpLogs::Line(std::string_view eventId, std::string_view name,
                              std::int64_t timeUnixNano, nlohmann::json attributes) {
    nlohmann::json line = nlohmann::json::object();
    if (!eventId.empty()) line["id"] = eventId;
    line["name"] = name;
    line["timeUnixNano"] = timeUnixNano;
    line["attributes"] = std::move(attributes);
    return line;
}

nlohmann::json OtlpLogs::Line(const AnalyticsEvent& event) {
    nlohmann::json attributes = nlohmann::json::object();
    for (const AnalyticsAttribute& attribute : event.attributes)
        attributes[attribute.key] = DecodeValue(EncodeAttribute(attribute)["value"]);
    return Line("", event.name, event.timeUnixNano, std::move(attributes));
}

namespace {

// The plain attributes of an OTLP attribute list; `id` takes "event.id" out of them.
nlohmann::json PlainAttributes(const nlohmann::json& list, std::string* id) {
    nlohmann::json plain = nlohmann::json::object();
    if (!list.is_array()) return plain;
    for (const nlohmann::json& attribute : list) {
        if (!attribute.is_object() || !attribute.contains("key") || !attribute["key"].is_string())
            continue;
        const std::string key = attribute["key"].get<std::string>();
        nlohmann::json value = OtlpLogs::DecodeValue(attribute.value("value", nlohmann::json()));
        // With `id` given, "event.id" never ends up among the plain attributes, even when its
        // value isn't a string; `id` is then left as it was. With a null `id` it is treated like
        // other keys.
        if (id && key == "event.id") {
            if (value.is_string()) *id = value.get<std::string>();
            continue;
        }
        plain[key] = std::move(value);
    }
    return plain;
}

std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<OtlpLogs::Received> OtlpLogs::Read(std::string_view body) try {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next check.
    const nlohmann::json request = nlohmann::json::parse(body, nullptr, false);
    // Exactly one entry is accepted, because Received has room for a single identity.
    if (!request.is_object() || !request.contains("resourceLogs") ||
        !request["resourceLogs"].is_array() || request["resourceLogs"].size() != 1)
        return std::nullopt;
    const nlohmann::json& resourceLogs = request["resourceLogs"][0];
    if (!resourceLogs.is_object()) return std::nullopt;
    const nlohmann::json resource =
        PlainAttributes(resourceLogs.value("resource", nlohmann::json::object())
                            .value("attributes", nlohmann::json()),
                        nullptr);
    Received received{.serviceName = TextOf(resource, "service.name"),
                      .projectId = TextOf(resource, "cadence.project_id"),
                      .installationId = TextOf(resource, "cadence.installation_id"),
                      .records = {}};
    const nlohmann::json scopes = resourceLogs.value("scopeLogs", nlohmann::json::array());
    if (!scopes.is_array()) return std::nullopt;
    for (const nlohmann::json& scope : scopes) {
        if (!scope.is_object()) return std::nullopt;
        const nlohmann::json records = scope.value("logRecords", nlohmann::json::array());
        if (!records.is_array()) return std::nullopt;
        for (const nlohmann::json& record : records) {
            if (!record.is_object()) return std::nullopt;
            std::string id;
            nlohmann::json attributes =
                PlainAttributes(record.value("attributes", nlohmann::json()), &id);
            const auto stamp = record.find("timeUnixNano");
            // Wrapping the stamp as an intValue lets DecodeValue handle both text and numbers. A
            // missing or unreadable stamp becomes time 0 instead of rejecting the request: "1700"
            // gives 1700, "soon" gives 0.
            const nlohmann::json time =
                DecodeValue({{"intValue", stamp != record.end() ? *stamp : nlohmann::json("0")}});
            received.records.push_back(
                {id, Line(id, TextOf(record, "eventName"),
                          time.is_number_integer() ? time.get<std::int64_t>() : 0,
                          std::move(attributes))});
        }
    }
    return received;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;  // a field of the wrong type somewhere
}

}  // namespace cadence
