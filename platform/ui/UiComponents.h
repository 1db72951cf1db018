#pragma once

namespace cadence {

// Registers the UI toolkit's component types and their template fields.
void RegisterUiComponents();

}  // namespace cadence
