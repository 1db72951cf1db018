// Downloads from the local content server: the game's downloader against `curl -o` of the same
// URL in the same run, and the bytes fetched again when a download is interrupted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "content/DownLoadManager.h"
#include "platform/Files.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

constexpr std::size_t kSize = 50u << 20;
constexpr const char* kPath = "resources/Songs/big.mp3";

// One 50 MB file on a content server for the whole run.
struct BigFile {
    BigFile() {
        Bytes bytes(kSize);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = std::uint8_t((i * 2654435761u) >> 13);
        Files::WriteAtomic(dir / "server" / "marivel" / kPath, bytes);
        server = test::TestServer::Content(dir / "server");
    }
    std::string url() const { return server->base() + "marivel/" + kPath; }
    test::TempDir dir;
    std::unique_ptr<test::TestServer> server;
};

BigFile& File() {
    static BigFile file;
    return file;
}

// Runs frames of a paced engine until the request ends; returns whether it succeeded.
bool RunDownload(test::TestEngine& engine, DownLoadManager& manager,
                 const std::function<bool()>& stop = {}) {
    bool done = false, ok = false;
    manager.LoadRemote(
        kPath, "big",
        [&](const auto& request, const std::string&) {
            done = true;
            ok = request->result() == HttpRequest::Result::Success;
        },
        nullptr, true);
    while (!done && !(stop && stop())) {
        engine.Frames(1);
        manager.Update();
    }
    return ok;
}

void BM_GameDownloader50MB(benchmark::State& state) {
    BigFile& file = File();
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<test::TestEngine>();
        (*engine)->SetNetworkPacing(true);
        DownLoadManager::RemoteUrl = file.server->base() + "marivel/{0}";
        DownLoadManager::CacheUrl = (engine->dataDir() / "Cache").string();
        auto manager = std::make_unique<DownLoadManager>();
        state.ResumeTiming();
        if (!RunDownload(*engine, *manager)) state.SkipWithError("download failed");
        state.PauseTiming();
        manager.reset();
        engine.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * kSize));
}
BENCHMARK(BM_GameDownloader50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_CurlCommand50MB(benchmark::State& state) {
    BigFile& file = File();
    const std::string command = "curl -s -o " + (file.dir / "curl.out").string() + " " + file.url();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("curl failed");
    state.SetBytesProcessed(std::int64_t(state.iterations() * kSize));
}
BENCHMARK(BM_CurlCommand50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// A download stopped after 20 MB (the game closed) and started again: the counter is the
// bytes the second run fetched that the first had already received.
void BM_RefetchAfterInterruption(benchmark::State& state) {
    BigFile& file = File();
    double refetched = 0;
    for (auto _ : state) {
        test::TestEngine engine;
        engine->SetNetworkPacing(true);
        DownLoadManager::RemoteUrl = file.server->base() + "marivel/{0}";
        DownLoadManager::CacheUrl = (engine.dataDir() / "Cache").string();
        std::uint64_t received = 0;
        {
            DownLoadManager first;
            RunDownload(engine, first, [&] {
                const auto temp = engine.dataDir() / "Cache" / (std::string(kPath) + ".temp");
                std::error_code ec;
                received = std::filesystem::file_size(temp, ec);
                return !ec && received >= (20u << 20);
            });
        }
        DownLoadManager second;
        if (!RunDownload(engine, second)) state.SkipWithError("resume failed");
        const auto resumed = file.server->Requests().back();
        const auto at = resumed.find("range=bytes=");
        const std::uint64_t start = std::stoull(resumed.substr(at + 12));
        refetched += double(received > start ? received - start : 0);
    }
    state.counters["refetched_bytes"] =
        benchmark::Counter(refetched, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RefetchAfterInterruption)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
