/*
 * Routes each analytics event by whether its stream has a collector address: to memory and then a
 * JSON-lines file, or to the persistent queue and then HTTP. Tick drives both paths, and Finish,
 * the completion handler of each post, settles the batch by acknowledging it in the queue or
 * setting a back-off. The per-stream state in streams_ links the two, since StartBatch reads what
 * Finish wrote. Flush merely repeats Tick.
 */
#include "platform/AnalyticsClient.h"

#include <cstdio>
#include <system_error>
#include <thread>

#include "platform/Log.h"
#include "platform/OtlpLogs.h"

namespace cadence {
namespace {

// Status 0 stands for no answer at all. So 0 and 503 are tried again, while 400, and also a
// redirect such as 302, counts as a refusal.
bool Retryable(long status) {
    return status == 0 || status == 408 || status == 429 || status >= 500;
}

std::int64_t NowUnixNano() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// config_ is declared before queue_ and so is initialised first; queue_ must read from the member,
// because the parameter has been moved from by then.
AnalyticsClient::AnalyticsClient(AnalyticsClientConfig config)
    : config_(std::move(config)), queue_(config_.queueFile, config_.queueCapacity) {}

AnalyticsClient::~AnalyticsClient() {
    WriteLines();
    queue_.Commit();
}

void AnalyticsClient::Send(AnalyticsEvent event) {
    // Stamped here rather than at commit, so the time is that of the event and not of a later
    // write or retry.
    if (event.timeUnixNano == 0) event.timeUnixNano = NowUnixNano();
    if (config_.collectors[static_cast<int>(event.stream)].url.empty()) {
        lines_.push_back(std::move(event));
    } else {
        queue_.Stage(std::move(event));
    }
}

// The order matters: an answer handled in Poll frees its stream for a new batch in this same tick,
// and Commit must come before StartBatch because Oldest returns only committed events.
void AnalyticsClient::Tick() {
    http_.Poll();
    WriteLines();
    queue_.Commit();
    for (int i = 0; i < kAnalyticsStreamCount; ++i) {
        if (!config_.collectors[i].url.empty()) StartBatch(static_cast<AnalyticsStream>(i));
    }
}

void AnalyticsClient::Flush(std::chrono::milliseconds budget) {
    const auto deadline = std::chrono::steady_clock::now() + budget;
    // One stream in back-off ends the wait for all of them, even if others still have a backlog.
    auto pending = [this] {
        bool backlog = false;
        for (int i = 0; i < kAnalyticsStreamCount; ++i) {
            if (streams_[i].retryDelay.count() > 0) return false;  // unreachable: give up
            backlog = backlog || HasBacklog(static_cast<AnalyticsStream>(i));
        }
        return backlog;
    };
    // Runs before the first check because HasBacklog can't see events that are only staged.
    Tick();
    while (pending() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Tick();
    }
}

bool AnalyticsClient::HasBacklog(AnalyticsStream stream) {
    return streams_[static_cast<int>(stream)].inFlight || !queue_.Oldest(stream, 1).empty();
}

void AnalyticsClient::WriteLines() {
    if (lines_.empty()) return;
    std::error_code code;
    // The error_code overload doesn't throw; a folder that can't be made shows up below as a
    // failed fopen.
    std::filesystem::create_directories(config_.linesFolder, code);
    std::array<std::FILE*, kAnalyticsStreamCount> files{};
    for (const AnalyticsEvent& event : lines_) {
        // A reference into the array, so each stream's file is opened at its first event and
        // reused for the rest of the pass.
        std::FILE*& file = files[static_cast<int>(event.stream)];
        if (!file) {
            const auto path = config_.linesFolder /
                              (std::string("analytics-") + StreamName(event.stream) + ".jsonl");
            file = std::fopen(path.c_str(), "a");
            if (!file) {
                Log::Error("cannot append analytics events to " + path.string());
                continue;
            }
        }
        const std::string line = OtlpLogs::Line(event).dump() + '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    for (std::FILE* file : files) {
        if (file) std::fclose(file);
    }
    lines_.clear();
}

void AnalyticsClient::StartBatch(AnalyticsStream stream) {
    StreamState& state = streams_[static_cast<int>(stream)];
    if (state.inFlight || std::chrono::steady_clock::now() < state.nextAttempt) return;
    // A retry is built afresh from the queue, not from a kept body, so it can also carry events
    // committed since the failed attempt.
    const std::vector<AnalyticsQueue::Entry> entries = queue_.Oldest(stream, config_.batchSize);
    if (entries.empty()) return;

    std::vector<OtlpLogs::Queued> records;
    records.reserve(entries.size());
    // The id depends only on the installation and the sequence, so an event sent twice carries the
    // same id both times.
    for (const AnalyticsQueue::Entry& entry : entries)
        records.push_back({installationId() + "-" + std::to_string(entry.sequence), entry.record});
    const AnalyticsCollector& collector = config_.collectors[static_cast<int>(stream)];
    std::string body =
        OtlpLogs::EncodeBatch({.serviceName = config_.serviceName + "." + StreamName(stream),
                               .projectId = collector.projectId,
                               .installationId = installationId()},
                              records);

    // Set before Post, so that a handler run at once would not have its reset overwritten.
    state.inFlight = true;
    // Copied out because entries is gone when the handler runs. The batch is the oldest run of its
    // stream, so the last sequence is enough to acknowledge all of it.
    const std::int64_t last = entries.back().sequence;
    const std::size_t count = entries.size();
    http_.Post(collector.url, std::move(body), {"Content-Type: application/json"},
               config_.requestTimeoutMs,
               [this, stream, last, count](HttpExchange::Response response) {
                   Finish(stream, last, count, response);
               });
}

void AnalyticsClient::Finish(AnalyticsStream stream, std::int64_t lastSequence, std::size_t count,
                             const HttpExchange::Response& response) {
    StreamState& state = streams_[static_cast<int>(stream)];
    state.inFlight = false;
    if (response.status >= 200 && response.status < 300) {
        queue_.Acknowledge(stream, lastSequence);
        state.retryDelay = std::chrono::milliseconds(0);
        return;
    }
    if (!Retryable(response.status)) {
        Log::Error(std::string("the ") + StreamName(stream) + " collector refused " +
                   std::to_string(count) + " analytics events with status " +
                   std::to_string(response.status) + "; they are dropped");
        queue_.Acknowledge(stream, lastSequence);
        return;
    }
    // With the default settings the waits are 500, 1000, 2000, 4000, 8000, 16000 and then 30000
    // ms, as 32000 exceeds the cap. A success sets the delay back to 0, which starts the series
    // again.
    state.retryDelay = state.retryDelay.count() == 0
                           ? config_.firstRetry
                           : std::min(state.retryDelay * 2, config_.longestRetry);
    state.nextAttempt = std::chrono::steady_clock::now() + state.retryDelay;
}

}  // namespace cadence
