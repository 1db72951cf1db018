#pragma once

// A round of generated chart rows played by the perfect bot over the build's packed content,
// shared by the benchmarks that play one.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "data/TableParser.h"
#include "gameplay/GameplayComponents.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HeadlessRound.h"
#include "gameplay/round/RoundSetup.h"
#include "platform/Engine.h"
#include "platform/Material.h"

namespace cadence::bench {

inline constexpr float kDt = 1.0f / 60.0f;
inline constexpr int kBeatMs = 400;
inline constexpr int kSideLine = 256 + 154;  // the lane right of the centre
inline constexpr int kGem = 0;
inline constexpr int kTile = 2;

// `rows` chart rows on a steady beat: a centre tile every beat, a side tile beside every
// eighth and a gem half a beat after every fourth.
inline std::string BeatChart(int rows) {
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
        RoundSetup::StartProfile(/*firstGame=*/false);
        setup_ = std::make_unique<RoundSetup>(*engine_, /*colourSeed=*/1, kDt);
        setup_->UseChart(std::move(chart));
        songs_ = TableParser::Parse<SongData>(SongDataManager::TableName())
                     .value_or(std::vector<SongData>{});
        setup_->PreloadOutfits();
        bot_ = AutoPlayBot::Attach(*engine_, {});
        round_ = HeadlessRound::Attach(*engine_, HeadlessRound::ReviveChoice::Decline);
    }

    ~Round() {
        setup_.reset();
        round_.reset();
        bot_.reset();
        engine_.reset();
        std::filesystem::remove_all(dataDir_);
    }

    // Loads the game scene and runs frames until the level is built and the driver has
    // pressed start on the pre-game screen (one frame after it showed). Whether it got there.
    bool Build() {
        if (songs_.empty()) return false;
        setup_->Enter(songs_.front());
        return RunUntil([this] { return round_->started() || round_->failed(); }) &&
               round_->started();
    }

    // After Build: runs until the clock of the round runs.
    bool Play() {
        return RunUntil([] { return GameMgr::Instance()->IsGamePlaying(); });
    }

    void Frame() { engine_->RunFrame(kDt); }
    Engine& engine() { return *engine_; }
    bool finished() const { return round_->finished(); }

private:
    bool RunUntil(const std::function<bool()>& done) { return setup_->RunUntil(done, 2000); }

    std::filesystem::path dataDir_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<RoundSetup> setup_;
    std::vector<SongData> songs_;
    std::shared_ptr<AutoPlayBot> bot_;
    std::shared_ptr<HeadlessRound> round_;
};

}  // namespace cadence::bench
