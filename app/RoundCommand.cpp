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
    for (const auto& [id, song] : SongDataManager::Instance().SondIdDic)
        std::cout << id << '\t' << song->Name << '\n';
    return 0;
}

int RunRound(Engine& engine, const RoundOptions& options) {
    // The round's song comes through the resource manager, as in the game.
    const ManagedSongResources managed;
    RoundSetup setup(engine, /*colourSeed=*/1, options.dt);
    if (!options.chartFile.empty()) {
        std::ifstream in(options.chartFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cadence: cannot read chart %s\n", options.chartFile.c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        setup.UseChart(text.str());
    }
    SongData* song = SongDataManager::Instance().SondIdDic.Get(options.songId);
    if (!song) {
        std::fprintf(stderr, "cadence: no song %d in the song table %s\n", options.songId,
                     SongDataManager::TableName().c_str());
        return 1;
    }
    setup.PreloadOutfits();
    const auto bot = AutoPlayBot::Attach(engine, options.bot);
    const auto round = HeadlessRound::Attach(engine, options.revive);
    setup.Enter(*song);
    std::optional<FrameJitter> jitter;
    if (options.jitter) jitter.emplace(*options.jitter);
    // Twenty minutes of frames: far past any song, revives included.
    const float shortest = jitter ? FrameJitter::kShortest : options.dt;
    const std::uint64_t cap =
        options.maxFrames.value_or(static_cast<std::uint64_t>(20 * 60 / shortest));
    std::uint64_t frame = 0;
    std::string unreachable;
    while (!round->finished() && !round->failed() && frame++ < cap) {
        engine.RunFrame(jitter ? jitter->Next() : options.dt);
        if (round->started()) unreachable = bot->UnreachableTarget();
        if (!unreachable.empty()) break;
    }
    if (!unreachable.empty()) {
        std::fprintf(stderr, "cadence: --bot die-at=%d never dies: %s\n", options.bot.dieAt,
                     unreachable.c_str());
        return 2;
    }
    if (!round->finished()) {
        std::fprintf(stderr,
                     round->failed() ? "cadence: the level of song %d could not be built\n"
                                     : "cadence: the round of song %d did not end\n",
                     options.songId);
        return 3;
    }
    if (!WriteReport(options.report, round->Report().dump(2))) {
        std::fprintf(stderr, "cadence: cannot write %s\n", options.report.c_str());
        return 1;
    }
    return 0;
}

}  // namespace cadence
