#pragma once

namespace cadence {

// The back key (Escape in a window) in a round does what a finger would: on the HUD it
// presses the pause button (a player's very first round has none, and the key does nothing
// then), on the pause dialog it continues, and on the resume overlay it is the tap that
// resumes play. Elsewhere it does nothing.
void PressBack();

}  // namespace cadence
