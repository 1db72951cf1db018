#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ManagedSongResources.h"
#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/round/HeadlessRound.h"
#include "gameplay/round/RoundSetup.h"

namespace cadence {

class Engine;

// One headless round of a song, played by the autoplay bot.
struct RoundOptions {
    int songId = 0;
    std::optional<AutoPlayBot::Options> bot;
    HeadlessRound::ReviveChoice revive = HeadlessRound::ReviveChoice::Decline;
    std::string report;     // file, or "-" for standard output
    std::string chartFile;  // a plain chart to play instead of the packed one
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> jitter;  // frame times drawn with this seed instead of dt
    std::optional<std::uint64_t> maxFrames;
};

// A round being played: its song through the resource manager, its set-up, screens and bot.
// Ending it takes back what it installed.
class RoundSession {
public:
    // Loads the song's level scene after its outfits; none (after a message) when the song
    // or the chart file cannot be found.
    static std::unique_ptr<RoundSession> Begin(Engine& engine, const RoundOptions& options);

    HeadlessRound& round() const { return *round_; }
    // Null when no bot was asked for.
    AutoPlayBot* bot() const { return bot_.get(); }

private:
    RoundSession(Engine& engine, float dt) : setup_(engine, /*colourSeed=*/1, dt) {}

    // The song source first, so that a chart file given to the set-up replaces it.
    ManagedSongResources songs_;
    RoundSetup setup_;
    std::shared_ptr<AutoPlayBot> bot_;
    std::shared_ptr<HeadlessRound> round_;
};

// Prints each song of the active song table: SongId, a TAB, Name. Returns the exit code.
int ListSongs();

// Builds the song's level from the packed content, plays it to the end with the bot and
// writes the report. Returns the process exit code.
int RunRound(Engine& engine, const RoundOptions& options);

}  // namespace cadence
