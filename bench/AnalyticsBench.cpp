// Cost of analytics on the frame loop: raising an event (product and reporting forms), the
// per-frame commit of the queue, and events per second through the real local receiver.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "data/GameDataManager.h"
#include "platform/AnalyticsClient.h"
#include "platform/AnalyticsQueue.h"
#include "platform/Preferences.h"
#include "services/AnalyticDataHelper.h"
#include "services/AnalyticHelper.h"
#include "tools/receiver/ReceiverProcess.h"

namespace {

namespace fs = std::filesystem;
using namespace cadence;

// On disk (/var/tmp), where /tmp may be memory and make commits look free.
class BenchFolder {
public:
    BenchFolder() : path_("/var/tmp/cadence-analytics-bench-" + std::to_string(getpid())) {
        fs::remove_all(path_);
    }
    ~BenchFolder() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

AnalyticsClientConfig Config(const BenchFolder& folder, const std::string& productUrl = "") {
    AnalyticsClientConfig config;
    config.queueFile = folder / "queue.db";
    config.linesFolder = folder / "lines";
    config.collectors[static_cast<int>(AnalyticsStream::Product)] = {productUrl, "debug-appid"};
    return config;
}

// Raising an event only stages it; the frame's commit comes after the timed loop, so the
// iterations are fixed to keep the staging list at a sane size.
constexpr int kTrackIterations = 100000;

void BM_TrackProductEvent(benchmark::State& state) {
    BenchFolder folder;
    Preferences prefs(folder / "prefs.db");
    GameDataManager::SetCountryCode("US");
    // A collector address that is never reached: the events go to the queue, as in the game.
    AnalyticsClient client(Config(folder, "http://127.0.0.1:9/product/v1/logs"));
    AnalyticDataHelper helper(client, {});
    helper.Start();
    for (auto _ : state)
        AnalyticDataHelper::Track(EventName::gain_coin, {{"way", "result"}, {"num", 10}});
    client.Tick();
}
BENCHMARK(BM_TrackProductEvent)
    ->Iterations(kTrackIterations)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_TrackReportingEvent(benchmark::State& state) {
    BenchFolder folder;
    Preferences prefs(folder / "prefs.db");
    AnalyticsClientConfig config = Config(folder);
    config.collectors[static_cast<int>(AnalyticsStream::Reporting)] = {
        "http://127.0.0.1:9/reporting/v1/logs", "cadence-reporting"};
    AnalyticsClient client(config);
    AnalyticsBackend backend;
    backend.Start([] { return true; });
    while (backend.status() == AnalyticsBackend::Status::INIT)
        std::this_thread::yield();
    AnalyticHelper helper(client, backend, AttributionTokens());
    for (auto _ : state)
        AnalyticHelper::TrackEvent(EventDataType::adv_show_success, {{"type", 2}});
    client.Tick();
}
BENCHMARK(BM_TrackReportingEvent)
    ->Iterations(kTrackIterations)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame's commit of `events` new events and the removal of a batch the collector took.
void BM_FrameCommit(benchmark::State& state) {
    BenchFolder folder;
    AnalyticsQueue queue(folder / "queue.db");
    const int events = static_cast<int>(state.range(0));
    std::int64_t committed = 0;
    for (auto _ : state) {
        for (int i = 0; i < events; ++i) {
            queue.Stage(AnalyticsEvent(AnalyticsStream::Product, "enter_ingame",
                                       {{"song_name", std::string("3Neon Avenue")},
                                        {"ingame_scenes", std::int64_t{3001}},
                                        {"ingame_type", std::int64_t{1}}}));
        }
        committed += events;
        queue.Acknowledge(AnalyticsStream::Product, committed - events);
        queue.Commit();
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_FrameCommit)->Arg(1)->Arg(10)->Arg(100)->Repetitions(5)->ReportAggregatesOnly(true);

// Events per second from the client's queue into the receiver's files.
void BM_ReceiverThroughput(benchmark::State& state) {
    BenchFolder folder;
    ReceiverProcess receiver(CADENCE_RECEIVER, folder / "received", 0);
    if (receiver.port() == 0) {
        state.SkipWithError("the receiver did not start");
        return;
    }
    AnalyticsClient client(Config(folder, receiver.url("product")));
    constexpr int kEvents = 5000;
    std::int64_t n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEvents; ++i)
            client.Send(AnalyticsEvent(AnalyticsStream::Product, "tick", {{"n", n++}}));
        client.Tick();
        while (client.HasBacklog(AnalyticsStream::Product))
            client.Tick();
    }
    state.SetItemsProcessed(state.iterations() * kEvents);
}
BENCHMARK(BM_ReceiverThroughput)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
