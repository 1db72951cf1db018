#pragma once

namespace cadence {

// Registers the component types of the engine itself (triggers, looks, camera, light,
// sound sources), so every template can use them. The engine calls it on creation.
void RegisterEngineComponents();

}  // namespace cadence
