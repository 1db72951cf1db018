// Cost of the preference store: a write-through set with and without a flush to storage, a
// cached read, and opening a profile-sized file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/Preferences.h"

namespace {

namespace fs = std::filesystem;
using cadence::Preferences;

constexpr int kProfileKeys = 300;  // about what a player's profile holds

// /var/tmp rather than /tmp: it is kept on disk where /tmp may live in memory, and a flush
// to memory costs nothing.
class BenchFolder {
public:
    BenchFolder() : path_("/var/tmp/cadence-prefs-bench-" + std::to_string(getpid())) {
        fs::remove_all(path_);
    }
    ~BenchFolder() { fs::remove_all(path_); }
    fs::path file() const { return path_ / "prefs.db"; }

private:
    fs::path path_;
};

void FillProfile(Preferences& prefs) {
    for (int i = 0; i < kProfileKeys; ++i)
        prefs.SetInt("Actor_" + std::to_string(i), i);
}

void BM_SetInt(benchmark::State& state, Preferences::Durability durability) {
    BenchFolder folder;
    Preferences prefs(folder.file(), durability);
    FillProfile(prefs);
    int coins = 0;
    for (auto _ : state)
        prefs.SetInt("CoinCount", ++coins);
}
BENCHMARK_CAPTURE(BM_SetInt, Full, Preferences::Durability::PowerLoss);
BENCHMARK_CAPTURE(BM_SetInt, Normal, Preferences::Durability::ProcessCrash);

void BM_GetIntFromCache(benchmark::State& state) {
    BenchFolder folder;
    Preferences prefs(folder.file());
    FillProfile(prefs);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.GetInt("Actor_150"));
}
BENCHMARK(BM_GetIntFromCache);

// Start-up cost: open, integrity check and loading every key.
void BM_OpenProfile(benchmark::State& state) {
    BenchFolder folder;
    {
        Preferences prefs(folder.file(), Preferences::Durability::ProcessCrash);
        FillProfile(prefs);
    }
    for (auto _ : state) {
        Preferences prefs(folder.file());
        benchmark::DoNotOptimize(prefs.HasKey("Actor_0"));
    }
}
BENCHMARK(BM_OpenProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
