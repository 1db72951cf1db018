#pragma once

namespace cadence {

// Makes the song list, its rows and the bottom menu usable in templates. Call once per process
// before the first template is built (again is harmless).
void RegisterSongListComponents();

}  // namespace cadence
