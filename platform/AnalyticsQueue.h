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
//
// Each stream keeps at most `capacity` events: while its collector stays out of reach, the
// oldest go first (logged, and counted in dropped()), so an offline device neither fills its
// storage nor slows each commit down.
class AnalyticsQueue {
public:
    // About a week of heavy play offline (a round raises a few dozen events, some 3,000 on a
    // day of a hundred rounds), in a file of about 10 MB: 20,000 round events of some 400
    // bytes make 9.4 MB.
    static constexpr std::size_t kDefaultCapacity = 20000;

    explicit AnalyticsQueue(const std::filesystem::path& file,
                            std::size_t capacity = kDefaultCapacity);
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
    // Committed events of `stream` not yet removed.
    std::size_t size(AnalyticsStream stream) const { return stored_[static_cast<int>(stream)]; }
    // Events of `stream` dropped unsent to keep it within capacity, over the file's life.
    std::int64_t dropped(AnalyticsStream stream) const {
        return dropped_[static_cast<int>(stream)];
    }

private:
    class Database;

    std::unique_ptr<Database> database_;
    std::size_t capacity_;
    std::array<std::size_t, kAnalyticsStreamCount> stored_{};
    std::array<std::int64_t, kAnalyticsStreamCount> dropped_{};
    std::string installationId_;
    std::vector<AnalyticsEvent> staged_;
    std::array<std::int64_t, kAnalyticsStreamCount> acknowledged_{};  // through this sequence
    std::array<std::int64_t, kAnalyticsStreamCount> deleted_{};       // already deleted
};

}  // namespace cadence
