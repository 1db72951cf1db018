#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "gameplay/ball/AutoPlayBot.h"
#include "gameplay/level/ISongResources.h"
#include "gameplay/round/HeadlessRound.h"

namespace cadence {

class Engine;

// One round of a song, played by the autoplay bot or (in a window, with no bot) the player.
struct RoundOptions {
    int songId = 0;
    std::optional<AutoPlayBot::Options> bot;
    HeadlessRound::ReviveChoice revive = HeadlessRound::ReviveChoice::Decline;
    std::string report;     // file, or "-" for standard output
    std::string chartFile;  // a plain chart to play instead of the packed one
    float dt = 1.0f / 60.0f;
    std::optional<std::uint64_t> maxFrames;
};

// A round being played: its screens, its bot and the chart it plays. Ending it puts the
// current song and chart back.
class RoundSession {
public:
    // Loads the song's level scene after its outfits; none (after a message) when the song
    // or the chart cannot be found.
    static std::unique_ptr<RoundSession> Begin(Engine& engine, const RoundOptions& options);
    ~RoundSession();

    HeadlessRound& round() const { return *round_; }

private:
    RoundSession() = default;

    ChartInMemory chart_;
    std::shared_ptr<AutoPlayBot> bot_;
    std::shared_ptr<HeadlessRound> round_;
};

// Prints each song of the active song table: SongId, a TAB, Name. Returns the exit code.
int ListSongs();

// Builds the song's level from the packed content, plays it to the end and writes the report.
// Returns the process exit code.
int RunRound(Engine& engine, const RoundOptions& options);

}  // namespace cadence
