#pragma once

namespace cadence {

// Registers the text components and their template fields.
void RegisterTextComponents();

}  // namespace cadence
