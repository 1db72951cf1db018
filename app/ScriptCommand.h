#pragma once

#include <optional>
#include <string>

#include "platform/ads/SimulatedMediation.h"

namespace cadence {

class Engine;

struct ScriptOptions {
    std::string file;
    bool headless = true;
    float dt = 1.0f / 60.0f;  // every frame, also in a window, so runs repeat exactly
    int width = 720;          // the screen the UI lays out for, and the screenshots' size
    int height = 1280;
    // The simulated advertisement network; none: no advertisements.
    std::optional<SimulatedMediation::Options> ads;
};

// Runs an end-to-end script (see Script.h) against the game from start-up: the profile the
// script asks for is set over the engine's preference store (cleared first), the start
// scene opens, and each command runs between frames, headless or in a window. Stops at the
// first command that fails and prints "file:line: what failed". Returns the exit code: 0
// when every command passed, 1 when one failed, 2 when the script cannot be read or parsed.
int RunScript(Engine& engine, const ScriptOptions& options);

}  // namespace cadence
