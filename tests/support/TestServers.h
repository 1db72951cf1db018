#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"

namespace cadence::test {

// A web server on 127.0.0.1 over a folder, run as a child process for one test. Both kinds
// log one line per request as "GET /path range=... if-range=...".
class TestServer {
public:
    enum class Kind { Content, Nginx };

    // The content server, with its fault options (such as "--stall", "2").
    static std::unique_ptr<TestServer> Content(const std::filesystem::path& root,
                                               const std::vector<std::string>& options = {});
    static std::unique_ptr<TestServer> Nginx(const std::filesystem::path& root);
    static std::unique_ptr<TestServer> Start(Kind kind, const std::filesystem::path& root);
    ~TestServer();

    // "http://127.0.0.1:PORT/"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> Requests() const;
    // Requests whose line contains `fragment`.
    int CountRequests(const std::string& fragment) const;

private:
    TestServer() = default;
    bool Launch(const std::vector<std::string>& argv, const std::filesystem::path& out);
    TempDir dir_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool nginx_ = false;
};

}  // namespace cadence::test
