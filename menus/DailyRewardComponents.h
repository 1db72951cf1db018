#pragma once

namespace cadence {

// Makes the daily reward screen and its day cells usable in templates, and lets the song list
// open it. Call once per process before the first screen is built (again is harmless).
void RegisterDailyRewardComponents();

}  // namespace cadence
