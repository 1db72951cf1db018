// Start-up of a returning player, from launching the binary to the song list with its music
// ready: with the content server reachable, refusing connections, and accepting them but never
// answering (the review state then holds start-up for its 3 s cap).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "data/DataManager.h"
#include "platform/Engine.h"
#include "tests/support/TestServers.h"
#include "tests/support/TestSupport.h"

namespace cadence {
namespace {

const std::filesystem::path kContent = CADENCE_CONTENT_DIR;

// A data folder of a player who has finished a round.
struct ReturningPlayer {
    ReturningPlayer() {
        Engine engine({.contentDir = kContent, .dataDir = dir.path()});
        DataManager::SetOpenSettlementCount(1);
    }
    test::TempDir dir;
};

void RunStartup(benchmark::State& state, const std::string& url) {
    ReturningPlayer player;
    const std::string command = (kContent.parent_path() / "cadence").string() +
                                " --headless --quit-after-start --data-dir " +
                                player.dir.path().string() + " --content-url " + url +
                                " >/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("start-up failed");
}

void BM_StartupServerReachable(benchmark::State& state) {
    const auto server = test::TestServer::Content(kContent / "server");
    RunStartup(state, server->base());
}
BENCHMARK(BM_StartupServerReachable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_StartupServerRefusing(benchmark::State& state) {
    RunStartup(state, "http://127.0.0.1:9/");
}
BENCHMARK(BM_StartupServerRefusing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_StartupServerSilent(benchmark::State& state) {
    const auto server = test::TestServer::Content(kContent / "server", {"--stall", "30"});
    RunStartup(state, server->base());
}
BENCHMARK(BM_StartupServerSilent)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
