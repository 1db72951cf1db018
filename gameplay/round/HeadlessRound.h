#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "gameplay/round/IGameScreens.h"
#include "platform/FrameStats.h"

namespace cadence {

class Engine;

// The screens of a round without a screen: the loading screen finishes at once, the round
// starts as soon as the level is ready, hits are scored as the HUD scores them, a death is
// revived (as if with a reward ticket) or not as told, the resume overlay is tapped at once,
// and the result ends the run. Actions a screen would take on a tap run on the next frame.
class HeadlessRound : public IGameScreens, public std::enable_shared_from_this<HeadlessRound> {
public:
    enum class ReviveChoice { Ticket, Decline };

    // Hooks a new round into the engine's frames; it is the current screens while it lives.
    static std::shared_ptr<HeadlessRound> Attach(Engine& engine, ReviveChoice revive);

    bool started() const { return started_; }
    bool finished() const { return finished_; }
    bool reachedEnd() const { return reachedEnd_; }
    // The level could not be built (the loading screen offered its way back).
    bool failed() const { return failed_; }
    int stars() const { return stars_; }
    // Frames of the round, from the start to the result, and what their updates cost.
    std::size_t frames() const { return updateTimes_.count(); }
    FrameStats::Summary updateTimes() const { return updateTimes_.Summarize(); }

    // score, max_combo, hits, misses, stars, coins, deaths, game_time, frames, update_us.
    nlohmann::json Report() const;

    void ShowLoadingBackButton() override { failed_ = true; }
    void ShowGameReady() override;
    void PlayHitEff(ERoadResult result) override;
    void PlayStar(GameObject* star) override;
    void ShowRevive() override;
    void ShowCountDown(std::function<void()> overAction) override;
    void ShowResult(bool isEnter) override;

private:
    explicit HeadlessRound(ReviveChoice revive) : revive_(revive) {}
    void BeginFrame();
    void EndFrame();

    ReviveChoice revive_;
    std::vector<std::function<void()>> queued_;
    bool started_ = false;
    bool finished_ = false;
    bool reachedEnd_ = false;
    bool failed_ = false;
    int stars_ = 0;
    FrameStats updateTimes_;
    std::chrono::steady_clock::time_point frameBegin_;
    Registration registration_{*this};
};

}  // namespace cadence
