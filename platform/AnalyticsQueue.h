#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/AnalyticsEvent.h"

namespace cadence {

// The analytics events not yet taken by their collector, kept in a SQLite file of their own
// beside the profile. Events are staged in memory as they happen and written by Commit, once
// per frame, in one transaction together with the removal of what the collectors took: a
// killed process loses at most the frame in progress, and a committed event stays until its
// collector has answered. Every committed event has a sequence number that is never reused,
// so "<installation id>-<sequence>" names it for good. Main thread only.
//
// A file that cannot be opened is logged and the queue works in memory for the session.
class AnalyticsQueue {
public:
    explicit AnalyticsQueue(const std::filesystem::path& file);
    ~AnalyticsQueue();
    AnalyticsQueue(const AnalyticsQueue&) = delete;
    AnalyticsQueue& operator=(const AnalyticsQueue&) = delete;

    // Random, drawn when the file is created.
    const std::string& installationId() const { return installationId_; }

    void Stage(AnalyticsEvent event) { staged_.push_back(std::move(event)); }
    // Marks the events of `stream` up to `sequence` as taken; Oldest skips them at once and
    // the next Commit deletes them.
    void Acknowledge(AnalyticsStream stream, std::int64_t sequence);
    // Writes what is staged and acknowledged in one transaction. On a write failure nothing
    // is lost from memory and the next Commit tries again; false then.
    bool Commit();

    struct Entry {
        std::int64_t sequence = 0;
        std::string record;
    };
    // The oldest committed, unacknowledged events of `stream`, at most `limit`.
    std::vector<Entry> Oldest(AnalyticsStream stream, std::size_t limit);
    std::size_t staged() const { return staged_.size(); }

private:
    class Database;
    std::unique_ptr<Database> database_;
    std::string installationId_;
    std::vector<AnalyticsEvent> staged_;
    std::array<std::int64_t, kAnalyticsStreamCount> acknowledged_{};  // through this sequence
    std::array<std::int64_t, kAnalyticsStreamCount> deleted_{};       // already deleted
};

}  // namespace cadence
