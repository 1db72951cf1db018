/*
 * Forwards events to one process-wide sink pointer and drops them while none is set.
 */
#include "platform/Analytics.h"

namespace cadence {
namespace {
AnalyticsSink* g_sink = nullptr;
}

void Analytics::SetSink(AnalyticsSink* sink) {
    g_sink = sink;
}

void Analytics::Track(std::string_view event, const nlohmann::json& properties) {
    if (g_sink) g_sink->Track(event, properties);
}

}  // namespace cadence
