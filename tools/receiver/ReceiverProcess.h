#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace cadence {

// A cadence-analytics-receiver run as a child process on 127.0.0.1 for the life of this
// object, for tests and benchmarks. Port 0 lets it pick a free port; port() is 0 when it did
// not start.
class ReceiverProcess {
public:
    ReceiverProcess(const std::string& executable, const std::filesystem::path& out, int port,
                    const std::vector<std::string>& extra = {});
    ~ReceiverProcess();
    ReceiverProcess(const ReceiverProcess&) = delete;
    ReceiverProcess& operator=(const ReceiverProcess&) = delete;

    void Stop();
    int port() const { return port_; }
    // The export address of one service.
    std::string url(const std::string& service) const;

private:
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace cadence
