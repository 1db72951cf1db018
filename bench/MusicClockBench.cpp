// How far a round's clock is from the music the player hears, over a 90 s round of uneven
// frames (4 to 40 ms) with one 100 ms stall: the median and largest distance per frame, with
// the clock kept on the music (MusicClockSync) and, for comparison, on frame time alone. The
// sound device runs 0.1 % fast (a real crystal) or 5.6 % fast (SDL's dummy driver).
// The time per iteration is the cost of simulating one round; the counters are the result.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "gameplay/music/MusicClockSync.h"
#include "tests/support/ClockRound.h"

namespace cadence {
namespace {

void BM_ClockToMusicDistance(benchmark::State& state) {
    const bool synced = state.range(0) != 0;
    const test::ClockRoundOptions options{.deviceSpeed = 1.0 + state.range(1) / 1000.0};
    const test::ClockCorrection correct =
        synced ? test::ClockCorrection(&MusicClockSync::Correction) : nullptr;
    std::vector<double> distances;
    for (auto _ : state) {
        distances = test::ClockToMusicDistances(correct, options);
        benchmark::DoNotOptimize(distances.data());
    }
    std::sort(distances.begin(), distances.end());
    state.counters["median_ms"] = 1000.0 * distances[distances.size() / 2];
    state.counters["max_ms"] = 1000.0 * distances.back();
    state.counters["frames"] = static_cast<double>(distances.size());
}
BENCHMARK(BM_ClockToMusicDistance)
    ->ArgNames({"synced", "fast_permille"})
    ->ArgsProduct({{1, 0}, {1, 56}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cadence

BENCHMARK_MAIN();
