#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsEvent.h"
#include "platform/AnalyticsQueue.h"
#include "platform/HttpExchange.h"

namespace cadence {

// Where one stream's events go: an OTLP/HTTP logs collector, or, with no address, a
// JSON-lines file "analytics-<stream>.jsonl" in the lines folder.
struct AnalyticsCollector {
    std::string url;        // the full export address, e.g. "http://127.0.0.1:8766/product/v1/logs"
    std::string projectId;  // sent with every batch; the collector refuses other projects
};

struct AnalyticsClientConfig {
    std::filesystem::path queueFile;
    std::filesystem::path linesFolder;
    std::array<AnalyticsCollector, kAnalyticsStreamCount> collectors;
    std::string serviceName = "cadence";
    std::size_t batchSize = 200;
    std::size_t queueCapacity = AnalyticsQueue::kDefaultCapacity;  // events per stream
    std::chrono::milliseconds firstRetry{500};
    std::chrono::milliseconds longestRetry{30000};
    long requestTimeoutMs = 10000;
};

// The one client behind the game's three analytics services. Send stages an event; Tick, once
// per frame on the frame loop, commits the frame's events to the queue and keeps one batch per
// stream in flight, oldest events first. A batch the collector did not take (no answer, a
// server error, 408 or 429) is sent again after a back-off that doubles up to longestRetry;
// the collector drops repeats by "event.id". A batch refused outright (any other 4xx status)
// is logged and dropped, since sending it again cannot succeed and would hold up the rest.
class AnalyticsClient {
public:
    explicit AnalyticsClient(AnalyticsClientConfig config);
    ~AnalyticsClient();  // commits what is staged; a batch in flight is sent again next run

    // Stamps the current time when the event has none.
    void Send(AnalyticsEvent event);
    void Tick();
    // At exit: ticks until every collector has taken its backlog, one of them fails, or
    // `budget` runs out. What is left goes out on the next run.
    void Flush(std::chrono::milliseconds budget);

    const std::string& installationId() const { return queue_.installationId(); }
    // True while the stream has committed events its collector has not taken.
    bool HasBacklog(AnalyticsStream stream);
    const AnalyticsClientConfig& config() const { return config_; }

private:
    struct StreamState {
        bool inFlight = false;
        std::chrono::steady_clock::time_point nextAttempt{};
        std::chrono::milliseconds retryDelay{0};
    };
    void WriteLines();
    void StartBatch(AnalyticsStream stream);
    void Finish(AnalyticsStream stream, std::int64_t lastSequence, std::size_t count,
                const HttpExchange::Response& response);

    AnalyticsClientConfig config_;
    AnalyticsQueue queue_;
    HttpExchange http_;
    std::array<StreamState, kAnalyticsStreamCount> streams_{};
    std::vector<AnalyticsEvent> lines_;  // events of streams without a collector
};

}  // namespace cadence
