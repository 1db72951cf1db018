/*
 * Plays a round without a display by answering the calls a screen would get. Requests that need a
 * reply are queued and run at the start of the next frame, where they call back into GameMgr;
 * judgements, stars and the result are handled at once. Two frame hooks bracket the gameplay work
 * to time it, and Report combines those timings with the counters of GameMgr and the clock of
 * RoadMgr.
 */
#include "gameplay/round/HeadlessRound.h"

#include "gameplay/chart/JsonNumber.h"
#include "gameplay/road/RoadMgr.h"
#include "gameplay/round/GameMgr.h"
#include "gameplay/round/HitScore.h"
#include "platform/Engine.h"
#include "platform/GameDebug.h"

namespace cadence {

std::shared_ptr<HeadlessRound> HeadlessRound::Attach(Engine& engine, ReviveChoice revive) {
    std::shared_ptr<HeadlessRound> round(new HeadlessRound(revive));
    // The hooks hold weak references, so they do not keep the round alive and do nothing once it
    // is gone.
    const std::weak_ptr<HeadlessRound> weak = round;
    // Timing starts after the other input hooks (the bot's feed is not gameplay).
    engine.AddStageHook(FrameStage::Input, [weak](float) {
        if (auto r = weak.lock()) r->BeginFrame();
    });
    engine.AddStageHook(FrameStage::Triggers, [weak](float) {
        if (auto r = weak.lock()) r->EndFrame();
    });
    return round;
}

void HeadlessRound::BeginFrame() {
    // The queue is emptied before the actions run, because an action may queue another: GameRevive
    // calls ShowCountDown, whose callback then waits for the following frame instead of changing
    // the list being walked.
    auto actions = std::move(queued_);
    queued_.clear();
    for (auto& action : actions)
        action();
    // Taken after the actions, so their cost stays out of the measured time.
    frameBegin_ = std::chrono::steady_clock::now();
}

void HeadlessRound::EndFrame() {
    // Frames before the start, and any whose result has already arrived by this hook, are not
    // recorded.
    if (!started_ || finished_) return;
    const auto spent = std::chrono::steady_clock::now() - frameBegin_;
    updateTimes_.Add(std::chrono::duration<double, std::micro>(spent).count());
}

void HeadlessRound::ShowGameReady() {
    queued_.push_back([this] {
        started_ = true;
        GameMgr::Instance()->StartGame();
    });
}

void HeadlessRound::PlayHitEff(ERoadResult result) {
    HitScore::Apply(result);
}

void HeadlessRound::PlayStar(GameObject* /*star*/) {
    // The HUD has three star slots and refuses a fourth.
    if (stars_ < 0 || stars_ > 2) {
        GameDebug::LogError("StarIndex : " + std::to_string(stars_));
        return;
    }
    // The count runs from 0 to 3; a further star is logged and leaves it at 3.
    ++stars_;
}

void HeadlessRound::ShowRevive() {
    const bool revive = revive_ == ReviveChoice::Ticket;
    queued_.push_back([revive] {
        GameMgr* game = GameMgr::Instance();
        // Declining ends in ShowResult(false), so the run finishes with reachedEnd_ false.
        if (revive)
            game->GameRevive();
        else
            game->GameOver(false);
    });
}

void HeadlessRound::ShowCountDown(std::function<void()> overAction) {
    if (overAction) queued_.push_back(std::move(overAction));
}

void HeadlessRound::ShowResult(bool isEnter) {
    finished_ = true;
    reachedEnd_ = isEnter;
}

nlohmann::json HeadlessRound::Report() const {
    const GameMgr& game = *GameMgr::Instance();
    const FrameStats::Summary times = updateTimes();
    return {
        {"score", game.Score},
        {"max_combo", game.MaxComboNum},
        {"hits", game.HitNum},
        {"misses", game.MissNum},
        {"stars", stars_},
        {"coins", game.CoinCount},
        {"deaths", game.DeadCount},
        {"game_time", ShortestDouble(RoadMgr::Instance()->GameTime)},
        {"frames", frames()},
        {"update_us", {{"median", times.medianUs}, {"p99", times.p99Us}, {"max", times.maxUs}}},
    };
}

}  // namespace cadence
