#pragma once

namespace cadence {

// Makes the music-driven decorations usable in templates and scenes.
void RegisterDecorationComponents();

}  // namespace cadence
