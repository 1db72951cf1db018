#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/ball/AutoPlayBot.h"
#include "platform/ads/SimulatedMediation.h"

namespace cadence {

class Engine;

struct WindowOptions {
    std::optional<int> songId;  // none: start-up leads on, to the menus or the first song
    std::optional<AutoPlayBot::Options> bot;  // none: the player steers
    int width = 720;
    int height = 1280;
    std::optional<std::uint64_t> frames;  // stop after this many
    std::string capture;                  // the last of them as a PNG
    bool showFps = false;
    // The simulated advertisement network; none: no advertisements.
    std::optional<SimulatedMediation::Options> ads;
};

// The game in a window, in real time, from start-up on: the loading screen, then the menus
// or a new player's first song, every round with its screens and whatever the player taps
// after it, until the window is closed. With a song, that song is played as the song list
// would once start-up has ended; with a bot, the bot presses its start button and plays.
// Returns the process exit code.
int PlayInWindow(Engine& engine, const WindowOptions& options);

struct ScreenshotOptions {
    int songId = 0;
    AutoPlayBot::Options bot;
    float dt = 1.0f / 60.0f;
    std::string file;
    float atSeconds = 0;  // game time of the round
    int width = 720;
    int height = 1280;
};

// Runs start-up and the song's round, played by the bot, without a display up to the game
// time asked for, and writes that frame, screens included, as a PNG. Returns the process
// exit code.
int RenderScreenshot(Engine& engine, const ScreenshotOptions& shot);

}  // namespace cadence
