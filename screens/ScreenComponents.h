#pragma once

namespace cadence {

// Makes the screen manager, the screen building blocks and the screens usable in templates
// and scenes. Call once per process before the first template is built (again is harmless).
void RegisterScreenComponents();

}  // namespace cadence
