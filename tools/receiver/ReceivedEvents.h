#pragma once

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unordered_set>

#include "platform/OtlpLogs.h"

namespace cadence {

// What the receiver has accepted: one JSON-lines file per service in a folder, and the ids
// already in them, read back at start so that a restarted receiver still drops repeats.
// Thread-safe: the HTTP server answers on several threads.
class ReceivedEvents {
public:
    explicit ReceivedEvents(std::filesystem::path folder);
    ~ReceivedEvents();
    ReceivedEvents(const ReceivedEvents&) = delete;
    ReceivedEvents& operator=(const ReceivedEvents&) = delete;

    struct Outcome {
        std::size_t accepted = 0;
        std::size_t repeated = 0;  // ids seen before, dropped
        bool written = true;       // false when the file could not be written
    };
    // Appends the records whose ids are new, in order, and flushes the file. A record
    // without an id is always kept.
    Outcome Accept(const std::string& service, const OtlpLogs::Received& batch);

private:
    struct Service {
        std::FILE* file = nullptr;
        std::unordered_set<std::string> ids;
    };
    Service* Open(const std::string& service);

    std::filesystem::path folder_;
    std::mutex mutex_;
    std::map<std::string, Service> services_;
};

}  // namespace cadence
