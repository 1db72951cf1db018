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

#include "data/DataManager.h"
#include "data/OutfitPreload.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/TableParser.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/level/ISongResources.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HeadlessRound.h"
#include "platform/Engine.h"
#include "platform/Material.h"

namespace cadence {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kBeatMs = 400;
constexpr int kSideLine = 256 + 154;  // the lane right of the centre
constexpr int kGem = 0;
constexpr int kTile = 2;
// Frames between the start of play and the measured ones: the first take-offs fill the
// road window.
constexpr int kWarmUpFrames = 300;
// Measured frames per repetition: 200 s of play, inside the 1,000-row chart's 290 s; a frame
// costs about a microsecond, so shorter runs are mostly noise.
constexpr int kMeasuredFrames = 12000;

// `rows` chart rows on a steady beat: a centre tile every beat, a side tile beside every
// eighth and a gem half a beat after every fourth.
std::string BeatChart(int rows) {
    std::string text = "lane\tstart\tend\tkind\nLine\tStartTime\tEndTime\tIsHit\n";
    auto add = [&](int line, int ms, int kind) {
        text += std::to_string(line) + '\t' + std::to_string(ms) + "\t0\t" + std::to_string(kind) +
                '\n';
        --rows;
    };
    for (int beat = 0; rows > 0; ++beat) {
        const int ms = 1000 + beat * kBeatMs;
        add(256, ms, kTile);
        if (beat % 8 == 7 && rows > 0) add(kSideLine, ms, kTile);
        if (beat % 4 == 1 && rows > 0) add(256, ms + kBeatMs / 2, kGem);
    }
    return text;
}

// A round of the first song of the packed song table with `chart` in its place, as the
// headless command runs one: a profile past the first game, the outfit templates preloaded,
// the perfect bot and the headless round driver attached.
class Round {
public:
    explicit Round(std::string chart)
        : dataDir_(std::filesystem::temp_directory_path() /
                   ("cadence-bench-gameplay-" + std::to_string(getpid()))) {
        RegisterGameplayComponents();
        Material::ClearShared();
        engine_ = std::make_unique<Engine>(EngineConfig{CADENCE_CONTENT_DIR, dataDir_});
        DataManager::ResetProcessState();
        DataManager::SetNewHand(1);
        DataManager::SetOpenSettlementCount(1);
        DataManager::MusicDelayTime();  // the first read stores the first-run delay; then ours
        DataManager::SetMusicDelayTime(0);
        ColorMgr::fixedSeed = 1;
        chart_.text = std::move(chart);
        ISongResources::SetCurrent(&chart_);
        songs_ = TableParser::Parse<SongData>(SongDataManager::TableName())
                     .value_or(std::vector<SongData>{});
        DataManager::mCurrentSong = songs_.empty() ? nullptr : &songs_.front();
        const RoutineId preload = engine_->routines().Start(PreloadOutfitTemplates());
        while (engine_->routines().IsRunning(preload))
            engine_->RunFrame(kDt);
        bot_ = AutoPlayBot::Attach(*engine_, {});
        round_ = HeadlessRound::Attach(*engine_, HeadlessRound::ReviveChoice::Decline);
    }

    ~Round() {
        ISongResources::SetCurrent(nullptr);
        DataManager::mCurrentSong = nullptr;
        round_.reset();
        bot_.reset();
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // Loads the game scene and runs frames until the level is built and the driver has
    // pressed start on the pre-game screen (one frame after it showed). Whether it got there.
    bool Build() {
        if (!DataManager::mCurrentSong) return false;
        engine_->scenes().LoadScene("SceneGame");
        return RunUntil([this] { return round_->started() || round_->failed(); }) &&
               round_->started();
    }

    // After Build: runs until the clock of the round runs.
    bool Play() {
        return RunUntil([] { return GameMgr::Instance()->IsGamePlaying(); });
    }

    void Frame() { engine_->RunFrame(kDt); }
    bool finished() const { return round_->finished(); }

private:
    template <typename Done>
    bool RunUntil(Done done) {
        for (int i = 0; i < 2000 && !done(); ++i)
            engine_->RunFrame(kDt);
        return done();
    }

    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
    ChartInMemory chart_;
    std::vector<SongData> songs_;
    std::shared_ptr<AutoPlayBot> bot_;
    std::shared_ptr<HeadlessRound> round_;
};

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
        out << cadence::BeatChart(rows);
        return out ? 0 : 1;
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    if (benchmark::ReportUnrecognizedArguments(count, rest.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
