#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/round/HeadlessRound.h"

namespace cadence {

class Engine;

// One headless round of a song, played by the autoplay bot.
struct RoundOptions {
    int songId = 0;
    AutoPlayBot::Options bot;
    HeadlessRound::ReviveChoice revive = HeadlessRound::ReviveChoice::Decline;
    std::string report;     // file, or "-" for standard output
    std::string chartFile;  // a plain chart to play instead of the packed one
    float dt = 1.0f / 60.0f;
    std::optional<std::uint32_t> jitter;  // frame times drawn with this seed instead of dt
    std::optional<std::uint64_t> maxFrames;
};

// Prints each song of the active song table: SongId, a TAB, Name. Returns the exit code.
int ListSongs();

// Builds the song's level from the packed content, plays it to the end and writes the report.
// Returns the process exit code.
int RunRound(Engine& engine, const RoundOptions& options);

}  // namespace cadence
