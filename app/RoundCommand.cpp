/*
 * Lists the song table and plays single rounds without a player, turning each ending into an exit
 * code. RunRound has RoundSession::Begin set up the level, bot and round, then runs engine frames
 * until the round finishes, fails, reaches the frame cap or proves endless for its bot. It returns
 * 0 once the report is written, 1 when the set-up or the report fails, 2 for a death target out of
 * reach and 3 for a round that did not finish.
 */
#include "RoundCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "ManagedSongResources.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "gameplay/round/RoundSetup.h"
#include "platform/Engine.h"
#include "platform/FrameJitter.h"

namespace cadence {
namespace {

// A file that cannot be opened leaves the stream failed, so the output is skipped and the result
// is false.
bool WriteReport(const std::string& target, const std::string& text) {
    if (target == "-") {
        std::cout << text << '\n';
        return true;
    }
    std::ofstream out(target, std::ios::binary);
    out << text << '\n';
    return static_cast<bool>(out);
}

}  // namespace

int ListSongs() {
    if (SongDataManager::Instance().SondIdDic.empty()) {
        std::fprintf(stderr, "cadence: the song table %s did not load; no songs to list\n",
                     SongDataManager::TableName().c_str());
        return 1;
    }
    for (const auto& [id, song] : SongDataManager::Instance().SondIdDic)
        std::cout << id << '\t' << song->Name << '\n';
    return 0;
}

// Each early return destroys the half-built session. The bot and the round observer are attached
// before Enter, so both are in place when the level starts loading.
std::unique_ptr<RoundSession> RoundSession::Begin(Engine& engine, const RoundOptions& options) {
    std::unique_ptr<RoundSession> session(new RoundSession(engine, options.dt));
    if (!options.chartFile.empty()) {
        std::ifstream in(options.chartFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cadence: cannot read chart %s\n", options.chartFile.c_str());
            return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        session->setup_.UseChart(text.str());
    }
    SongData* song = SongDataManager::Instance().SondIdDic.Get(options.songId);
    if (!song) {
        std::fprintf(stderr, "cadence: no song %d in the song table %s\n", options.songId,
                     SongDataManager::TableName().c_str());
        return nullptr;
    }
    session->setup_.PreloadOutfits();
    if (options.bot) session->bot_ = AutoPlayBot::Attach(engine, *options.bot);
    session->round_ = HeadlessRound::Attach(engine, options.revive);
    session->setup_.Enter(*song);
    return session;
}

int RunRound(Engine& engine, const RoundOptions& options) {
    const auto session = RoundSession::Begin(engine, options);
    if (!session) return 1;
    const HeadlessRound& round = session->round();
    AutoPlayBot* bot = session->bot();
    std::optional<FrameJitter> jitter;
    if (options.jitter) jitter.emplace(*options.jitter);
    // Twenty minutes of frames: far past any song, revives included.
    const float shortest = jitter ? FrameJitter::kShortest : options.dt;
    // At the default dt of 1/60 s this gives 1200 * 60 = 72000 frames. With jitter the shortest
    // frame time is the divisor, so even a run of nothing but short frames covers the twenty
    // minutes.
    const std::uint64_t cap =
        options.maxFrames.value_or(static_cast<std::uint64_t>(20 * 60 / shortest));
    std::uint64_t frame = 0;
    std::string unreachable;
    while (!round.finished() && !round.failed() && frame++ < cap) {
        engine.RunFrame(jitter ? jitter->Next() : options.dt);
        // Asked only once the round has started. A reason ends the loop at once; otherwise a bot
        // that cannot die where it was told to would play on to the end or the cap.
        if (bot && round.started()) unreachable = bot->UnreachableTarget();
        if (!unreachable.empty()) break;
    }
    if (!unreachable.empty()) {
        // Only a bot sets the reason, and a bot exists only when options.bot does, so the
        // dereference holds.
        std::fprintf(stderr, "cadence: --bot die-at=%d never dies: %s\n", options.bot->dieAt,
                     unreachable.c_str());
        return 2;
    }
    if (!round.finished()) {
        std::fprintf(stderr,
                     round.failed() ? "cadence: the level of song %d could not be built\n"
                                    : "cadence: the round of song %d did not end\n",
                     options.songId);
        return 3;
    }
    if (!WriteReport(options.report, round.Report().dump(2))) {
        std::fprintf(stderr, "cadence: cannot write %s\n", options.report.c_str());
        return 1;
    }
    return 0;
}

}  // namespace cadence
