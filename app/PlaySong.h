#pragma once

#include <string>

namespace cadence {

class FrameDriver;

// Plays a song as the song list does, once start-up has ended: it becomes the current song,
// the game scene loads, and the new level's pre-game screen opens. Runs frames until then,
// each wait at most `limit` seconds. Why it failed, empty when the pre-game screen is open.
std::string PlaySong(int songId, FrameDriver& frames, float limit);

// The open pre-game screen's start button, pressed as by a player: the HUD replaces it and
// the round starts. Whether a pre-game screen was open.
bool PressStart();

}  // namespace cadence
