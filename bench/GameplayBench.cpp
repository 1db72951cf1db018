// Gameplay costs against chart length, over the build's packed content: engine frames of a
// round in steady play (the road and items stream through a window, so a frame must cost the
// same with a short and a very long chart) and building a level up to the pre-game screen.
// The charts are generated here and the perfect bot plays them.
//   --write-chart=PATH [--rows=N]  writes the plain chart of N rows (default 10000) and exits;
//                                  bench/round-memory.sh plays these with the binary
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/BenchRound.h"

namespace cadence {
namespace {

using bench::BeatChart;
using bench::Round;

// Frames between the start of play and the measured ones: the first take-offs fill the
// road window.
constexpr int kWarmUpFrames = 300;
// Measured frames per repetition: 200 s of play, inside the 1,000-row chart's 290 s; a frame
// costs about a microsecond, so shorter runs are mostly noise.
constexpr int kMeasuredFrames = 12000;

void BM_RoundFrame(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    Round round(BeatChart(rows));
    if (!round.Build() || !round.Play()) {
        state.SkipWithError("the round did not start");
        return;
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        round.Frame();
    for (auto _ : state)
        round.Frame();
    if (round.finished()) state.SkipWithError("the round ended inside the measured frames");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_RoundFrame)
    ->Arg(1000)
    ->Arg(100000)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);

void BM_LevelBuild(benchmark::State& state) {
    const auto rows = static_cast<int>(state.range(0));
    const std::string chart = BeatChart(rows);
    for (auto _ : state) {
        state.PauseTiming();
        auto round = std::make_unique<Round>(chart);
        state.ResumeTiming();
        const bool built = round->Build();
        state.PauseTiming();
        round.reset();
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("the level was not built");
            break;
        }
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LevelBuild)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cadence

int main(int argc, char** argv) {
    std::vector<char*> rest;
    std::string writeTo;
    int rows = 10000;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--write-chart="))
            writeTo = arg.substr(std::string_view("--write-chart=").size());
        else if (arg.starts_with("--rows="))
            rows = std::stoi(std::string(arg.substr(std::string_view("--rows=").size())));
        else
            rest.push_back(argv[i]);
    }
    if (!writeTo.empty()) {
        std::ofstream out(writeTo, std::ios::binary);
        out << cadence::bench::BeatChart(rows);
        return out ? 0 : 1;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
