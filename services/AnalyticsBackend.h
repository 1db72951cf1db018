#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/CurrentInstance.h"

namespace cadence {

// Readiness of the analytics and crash-reporting service. The status starts at INIT and is
// written once, to READY or FAILED, by the end of the dependency check; the check runs on a
// thread of its own, so the status is the one value the game reads that another thread writes.
class AnalyticsBackend : public CurrentInstance<AnalyticsBackend> {
public:
    enum class Status { INIT = 0, READY = 1, FAILED = 2 };
    using Check = std::function<bool()>;

    AnalyticsBackend() = default;
    ~AnalyticsBackend();  // waits for a check still running

    // Starts the check once; later calls do nothing.
    void Start(Check check);
    Status status() const { return status_.load(std::memory_order_acquire); }
    // On the frame loop: logs the outcome of a failed check once (the log is not for other
    // threads).
    void Update();

private:
    void Complete(bool ready);

    std::atomic<Status> status_{Status::INIT};
    std::thread checker_;
    bool failureLogged_ = false;
};

}  // namespace cadence
