#pragma once

#include <string>

#include "RoundCommand.h"

namespace cadence {

class Engine;

struct ScreenshotOptions {
    std::string file;
    float atSeconds = 0;  // game time of the round
    int width = 720;
    int height = 1280;
};

// Plays the round in a window until it ends or the window is closed: the player steers with
// the mouse, a finger or the keys unless a bot plays. With a frame limit it stops there, and
// writes that frame to `window.file` when one is named; the window opens at the size given.
// Returns the process exit code.
int PlayInWindow(Engine& engine, const RoundOptions& options, const ScreenshotOptions& window);

// Plays the round without a display up to the game time asked for and writes that frame as
// a PNG. Returns the process exit code.
int RenderScreenshot(Engine& engine, const RoundOptions& options, const ScreenshotOptions& shot);

}  // namespace cadence
