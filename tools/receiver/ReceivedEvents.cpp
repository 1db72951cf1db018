/*
 * Keeps one append-only file and one set of known ids per service. Accept holds the mutex for its
 * whole run and asks Open for the service's entry, which the first call loads from disk and later
 * calls reuse. Ids are claimed before the write and released again if it fails.
 */
#include "tools/receiver/ReceivedEvents.h"

#include <fstream>
#include <system_error>
#include <vector>

namespace cadence {

ReceivedEvents::ReceivedEvents(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code code;
    std::filesystem::create_directories(folder_, code);
}

ReceivedEvents::~ReceivedEvents() {
    for (auto& [name, service] : services_) {
        if (service.file) std::fclose(service.file);
    }
}

ReceivedEvents::Service* ReceivedEvents::Open(const std::string& name) {
    auto [it, added] = services_.try_emplace(name);
    Service& service = it->second;
    // A service whose file could not be opened stays in the map with a null file, so later calls
    // fail at once without another try.
    if (!added) return service.file ? &service : nullptr;
    const std::filesystem::path path = folder_ / (name + ".jsonl");
    std::ifstream existing(path);
    std::string line;
    while (std::getline(existing, line)) {
        // With exceptions turned off, a line that is not valid JSON yields a discarded value,
        // which is_object rejects, so it is skipped.
        const nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object() && record.contains("id") && record["id"].is_string())
            service.ids.insert(record["id"].get<std::string>());
    }
    service.file = std::fopen(path.c_str(), "a");
    return service.file ? &service : nullptr;
}

ReceivedEvents::Outcome ReceivedEvents::Accept(const std::string& name,
                                               const OtlpLogs::Received& batch) {
    std::lock_guard lock(mutex_);
    Outcome outcome;
    Service* service = Open(name);
    if (!service) {
        outcome.written = false;
        return outcome;
    }
    std::string lines;
    std::vector<std::string> added;
    for (const OtlpLogs::Received::Record& record : batch.records) {
        if (!record.eventId.empty()) {
            // Inserting while looping also catches repeats inside one batch: ids a, b, a give
            // accepted 2 and repeated 1.
            if (!service->ids.insert(record.eventId).second) {
                ++outcome.repeated;
                continue;
            }
            added.push_back(record.eventId);
        }
        lines += record.line.dump() + '\n';
        ++outcome.accepted;
    }
    if (std::fwrite(lines.data(), 1, lines.size(), service->file) != lines.size() ||
        std::fflush(service->file) != 0) {
        // Not stored, so the resend must not count as a repeat.
        for (const std::string& id : added)
            service->ids.erase(id);
        outcome = {.accepted = 0, .repeated = 0, .written = false};
    }
    return outcome;
}

}  // namespace cadence
