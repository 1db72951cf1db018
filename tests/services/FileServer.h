#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace cadence::test {

// A real HTTP server on 127.0.0.1 and a free port, answering GETs from a table of path ->
// (status, body) that the test may change while it runs.
class FileServer {
public:
    FileServer() {
        server_.Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            const auto it = files_.find(request.path);
            if (it == files_.end()) {
                response.status = 404;
                return;
            }
            response.status = it->second.first;
            response.set_content(it->second.second, "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~FileServer() {
        server_.stop();
        thread_.join();
    }
    void Serve(const std::string& path, int status, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = {status, std::move(body)};
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, std::pair<int, std::string>> files_;
};

}  // namespace cadence::test
