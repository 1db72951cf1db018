// cadence-content-server: serves the content server's tree (build/content/server/) on
// 127.0.0.1 for the game and its tests. Prints "listening on 127.0.0.1:PORT" once bound, then
// one line per request.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "tools/contentserver/ContentServer.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Cadence content server"};
    std::string root = "content/server";
    int port = 8765;
    cadence::tools::Faults faults;
    std::uint64_t closeAfter = 0;
    app.add_option("--root", root, "Folder to serve")->capture_default_str();
    app.add_option("--port", port, "Port on 127.0.0.1 (0: any free port)")->capture_default_str();
    app.add_option("--stall", faults.stallSeconds, "Stall this many seconds before a body byte");
    app.add_option("--stall-at", faults.stallAt, "File offset where --stall waits (default 0)");
    app.add_option("--stall-path", faults.stallPath,
                   "Stall only requests whose path contains this text (default: all)");
    app.add_option("--close-after", closeAfter,
                   "Drop a connection that would send file byte N (cuts a transfer after N bytes)");
    app.add_flag("--answer-416", faults.answer416, "Answer every ranged request with 416");
    app.add_flag("--ignore-range", faults.ignoreRange,
                 "Answer ranged requests with the whole file");
    app.add_option("--rate", faults.rateBytesPerSecond, "Limit each transfer to BYTES per second");
    CLI11_PARSE(app, argc, argv);
    if (app.count("--close-after")) faults.closeAfter = closeAfter;

    cadence::tools::ContentServer server(root, faults);
    const int bound = server.Bind(port);
    if (bound < 0) {
        std::fprintf(stderr, "cadence-content-server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("listening on 127.0.0.1:%d\n", bound);
    std::fflush(stdout);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGINT, OnSignal);
    // A static file server has nothing to save: on a signal it leaves at once instead of
    // waiting for its clients' kept-alive connections to time out.
    std::thread watcher([] {
        while (!g_stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::fflush(stdout);
        std::_Exit(0);
    });
    watcher.detach();
    server.Run();
    return 0;
}
