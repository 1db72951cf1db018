#pragma once

namespace cadence {

// Registers the result screen, its task panel and song rows, the reward screens and the
// overlays (currency bar, loading, tips, waits) for templates. Call once per process.
void RegisterResultScreenComponents();

}  // namespace cadence
