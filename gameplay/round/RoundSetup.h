#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "gameplay/level/ISongResources.h"

namespace cadence {

class Engine;
struct SongData;

// Setting a round up without the menus, done one way for the command line, the benchmarks
// and the tests: a repeatable colour theme, a plain chart in place of the packed one if
// wanted, the outfit templates preloaded, then the song made current and the game scene
// loaded. What it registers ends with it.
class RoundSetup {
public:
    RoundSetup(Engine& engine, std::uint32_t colourSeed, float dt = 1.0f / 60.0f);
    ~RoundSetup();
    RoundSetup(const RoundSetup&) = delete;
    RoundSetup& operator=(const RoundSetup&) = delete;

    // A fresh profile of a player past the first game (guide done, settled once, no music
    // delay) or, with `firstGame`, of one who has never played: for runs over a scratch data
    // folder.
    static void StartProfile(bool firstGame);

    // Every later level plays the plain chart `text` in place of its song's packed chart.
    // The first call registers the chart as the song source; later ones only change its text,
    // so a source registered meanwhile stays current.
    void UseChart(std::string text);
    // Runs frames until the outfit templates are preloaded.
    void PreloadOutfits();
    // Makes `song` the current song and loads the game scene; the level builds over the next
    // frames.
    void Enter(SongData& song);
    // Runs frames until `done` holds, at most `limit`; whether it held.
    bool RunUntil(const std::function<bool()>& done, std::uint64_t limit);
    float dt() const { return dt_; }

private:
    Engine& engine_;
    float dt_;
    ChartInMemory chart_;
    std::optional<ISongResources::Registration> chartRegistration_;
};

}  // namespace cadence
