#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace cadence::tools {

// Faults the server can be told to show, for tests of the downloader.
struct Faults {
    double stallSeconds = 0;  // wait this long before body byte `stallAt`
    std::uint64_t stallAt = 0;
    std::string stallPath;  // only requests whose path contains this stall; empty: all
    std::optional<std::uint64_t> closeAfter;  // drop the connection before this file byte
    bool answer416 = false;                   // every ranged request: 416
    bool ignoreRange = false;                 // answer ranged requests with the whole file
    std::uint64_t rateBytesPerSecond = 0;     // 0: as fast as possible
};

// A static file server for one folder: GET with single open or closed byte ranges, strong
// ETag and Last-Modified validators honoured in If-Range, Content-Length on every answer.
class ContentServer {
public:
    ContentServer(std::filesystem::path root, Faults faults);
    ~ContentServer();

    // Binds to 127.0.0.1 (port 0: any free one); the bound port, or -1.
    int Bind(int port);
    // Serves until the process ends.
    void Run();

private:
    void Install();

    std::filesystem::path root_;
    Faults faults_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace cadence::tools
