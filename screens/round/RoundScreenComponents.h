#pragma once

namespace cadence {

// Makes the round screens and their view behaviours usable in templates. Call once per
// process before the first screen is built (again is harmless).
void RegisterRoundScreenComponents();

}  // namespace cadence
