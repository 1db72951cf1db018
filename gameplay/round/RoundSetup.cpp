#include "gameplay/round/RoundSetup.h"

#include "data/DataManager.h"
#include "data/OutfitPreload.h"
#include "gameplay/colour/ColorMgr.h"
#include "platform/Engine.h"

namespace cadence {
namespace {

// Far more frames than the templates take; a preload that never ends must not hang a run.
constexpr int kPreloadFrames = 1000;

}  // namespace

RoundSetup::RoundSetup(Engine& engine, std::uint32_t colourSeed, float dt)
    : engine_(engine), dt_(dt) {
    // Headless runs are repeatable: the colour theme is drawn from a fixed seed.
    ColorMgr::fixedSeed = colourSeed;
}

RoundSetup::~RoundSetup() {
    DataManager::mCurrentSong = nullptr;
}

void RoundSetup::StartProfile(bool firstGame) {
    DataManager::ResetProcessState();
    if (!firstGame) DataManager::SetNewHand(1);
    DataManager::SetOpenSettlementCount(firstGame ? 0 : 1);
    DataManager::MusicDelayTime();  // the first read stores the first-run delay; then ours
    DataManager::SetMusicDelayTime(0);
}

void RoundSetup::UseChart(std::string text) {
    chart_.text = std::move(text);
    if (!chartRegistration_) chartRegistration_.emplace(chart_);
}

void RoundSetup::PreloadOutfits() {
    const RoutineId preload = engine_.routines().Start(PreloadOutfitTemplates());
    for (int i = 0; i < kPreloadFrames && engine_.routines().IsRunning(preload); ++i)
        engine_.RunFrame(dt_);
}

void RoundSetup::Enter(SongData& song) {
    DataManager::mCurrentSong = &song;
    engine_.scenes().LoadScene("SceneGame");
}

bool RoundSetup::RunUntil(const std::function<bool()>& done, std::uint64_t limit) {
    for (std::uint64_t i = 0; i < limit; ++i) {
        if (done()) return true;
        engine_.RunFrame(dt_);
    }
    return done();
}

}  // namespace cadence
