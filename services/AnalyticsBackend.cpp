/*
 * Runs the dependency check on its own thread and publishes the result through one atomic status,
 * which the frame loop polls in Update.
 */
#include "services/AnalyticsBackend.h"

#include "platform/Log.h"

namespace cadence {

AnalyticsBackend::~AnalyticsBackend() {
    if (checker_.joinable()) checker_.join();
}

void AnalyticsBackend::Start(Check check) {
    if (checker_.joinable() || status() != Status::INIT) return;
    checker_ = std::thread([this, check = std::move(check)] {
        bool ready = false;
        // An exception leaving a thread's function would end the process, so a throwing check
        // becomes a failed one.
        try {
            ready = check();
        } catch (const std::exception&) {
            ready = false;  // reported by Update, on the frame loop
        }
        Complete(ready);
    });
}

void AnalyticsBackend::Complete(bool ready) {
    Status expected = Status::INIT;
    const Status result = ready ? Status::READY : Status::FAILED;
    // Exchanges only from INIT, so a result once written is never replaced.
    status_.compare_exchange_strong(expected, result, std::memory_order_acq_rel);
}

void AnalyticsBackend::Update() {
    if (failureLogged_ || status() != Status::FAILED) return;
    failureLogged_ = true;
    Log::Error(
        "analytics and crash reporting unavailable: status FAILED (2); its events are "
        "not sent");
}

}  // namespace cadence
