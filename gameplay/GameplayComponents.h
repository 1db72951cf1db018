#pragma once

namespace cadence {

// Makes every gameplay component usable in templates and scenes. Call once per process
// before the first template is built (again is harmless).
void RegisterGameplayComponents();

}  // namespace cadence
