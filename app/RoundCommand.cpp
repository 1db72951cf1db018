#include "RoundCommand.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "data/DataManager.h"
#include "data/OutfitPreload.h"
#include "data/SongData.h"
#include "data/SongDataManager.h"
#include "gameplay/colour/ColorMgr.h"
#include "gameplay/level/ISongResources.h"
#include "platform/Engine.h"
#include "platform/RoutineRunner.h"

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
    if (SongDataManager::Instance().SondIdDic.empty()) {
        std::fprintf(stderr, "cadence: the song table %s did not load; no songs to list\n",
                     SongDataManager::TableName().c_str());
        return 1;
    }
    for (const auto& [id, song] : SongDataManager::Instance().SondIdDic)
        std::cout << id << '\t' << song->Name << '\n';
    return 0;
}

int RunRound(Engine& engine, const RoundOptions& options) {
    // Headless runs are repeatable: the colour theme is drawn from a fixed seed.
    ColorMgr::fixedSeed = 1;
    ChartInMemory chart;
    if (!options.chartFile.empty()) {
        std::ifstream in(options.chartFile, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cadence: cannot read chart %s\n", options.chartFile.c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        chart.text = text.str();
        ISongResources::SetCurrent(&chart);
    }
    SongData* song = SongDataManager::Instance().SondIdDic.Get(options.songId);
    if (!song) {
        std::fprintf(stderr, "cadence: no song %d in the song table %s\n", options.songId,
                     SongDataManager::TableName().c_str());
        ISongResources::SetCurrent(nullptr);
        return 1;
    }
    DataManager::mCurrentSong = song;

    const RoutineId preload = engine.routines().Start(PreloadOutfitTemplates());
    while (engine.routines().IsRunning(preload))
        engine.RunFrame(options.dt);

    const auto bot = AutoPlayBot::Attach(engine, options.bot);
    const auto round = HeadlessRound::Attach(engine, options.revive);
    engine.scenes().LoadScene("SceneGame");
    // Twenty minutes of frames: far past any song, revives included.
    const std::uint64_t cap =
        options.maxFrames.value_or(static_cast<std::uint64_t>(20 * 60 / options.dt));
    std::uint64_t frame = 0;
    while (!round->finished() && !round->failed() && frame++ < cap)
        engine.RunFrame(options.dt);
    ISongResources::SetCurrent(nullptr);
    DataManager::mCurrentSong = nullptr;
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
