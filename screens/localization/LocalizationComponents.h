#pragma once

namespace cadence {

// Registers the localization parts of labels for templates. Call once per process before
// the first template is built (again is harmless).
void RegisterLocalizationComponents();

}  // namespace cadence
