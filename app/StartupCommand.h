#pragma once

#include <cstdint>
#include <optional>

namespace cadence {

class Engine;

// The scene controllers and persistent objects of start-up, for scene documents.
void RegisterStartupComponents();

// Creates the persistent application object and opens the start scene; frames then run
// the start-up sequence.
void OpenStartScene(Engine& engine, bool showFps = false);

// Runs frames until start-up reaches the menus or the first song (at most `frames`), prints
// where it ended and how long it took. Returns the exit code.
int RunUntilStarted(Engine& engine, float dt, std::optional<std::uint64_t> frames);

}  // namespace cadence
