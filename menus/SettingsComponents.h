#pragma once

namespace cadence {

// Makes the settings, language, rating and music-delay screens usable in templates. Call
// once per process before the first screen is built (again is harmless).
void RegisterSettingsComponents();

}  // namespace cadence
